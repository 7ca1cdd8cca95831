/*
 * Draws a sheet's questions: the count is clamped, the list is sized to it, and each question
 * drawn is stored at its own index.
 */
#include "print/worksheet_questions.h"

#include "activity/question_generator.h"
#include "activity/question_store.h"

#include <algorithm>

namespace sq {

int worksheet_question_count(int paper_question_count)
{
    // A count of 3 gives 5, and 80 gives 50.
    return std::clamp(paper_question_count, fewest_worksheet_questions, most_worksheet_questions);
}

void generate_printer_questions(RunRecord& sheet, const WorksheetChoices& choices,
                                RandomSource& random)
{
    const int count = worksheet_question_count(choices.question_count);
    // Starting from an empty list drops an earlier sheet's texts; resizing then makes every index
    // of the loop exist.
    sheet.question_texts = QStringList();
    sheet.question_texts.resize(count);
    QuestionGenerator generator(random);
    const QuestionOptions options =
        question_options_for_worksheet(sheet, choices.level, choices.sign_option);
    for (int i = 0; i < count; ++i) {
        const Question question = generator.generate(options);
        store_question_at(sheet, i, question, worksheet_text(question));
    }
}

} // namespace sq
