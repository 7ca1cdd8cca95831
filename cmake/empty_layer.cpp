// Stands in for a source folder that has no files yet, so that its library exists.
