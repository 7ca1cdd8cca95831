#pragma once
// Checks that must run in a process of their own: without a reachable sound server, or as
// a user who is not root. The test program starts itself again with a marker set; there it
// runs the checks of a second test class instead of its own.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <optional>

namespace sq::test {

inline constexpr char child_marker[] = "SKYQUILL_TEST_CHILD";

// True in the process that run_child_checks started.
bool is_child_process();

struct ChildOutcome {
    bool finished = false; // ended by itself in time
    int exit_code = -1;    // 0 when every check passed
    QString output;
};

// Runs this test program again with environment (the marker added), optionally as the user
// and group run_as_id, and waits up to timeout_ms for it.
ChildOutcome run_child_checks(QProcessEnvironment environment,
                              std::optional<unsigned> run_as_id = std::nullopt,
                              int timeout_ms = 60000);

// The id of the unprivileged user "nobody", which root hands a check to.
inline constexpr unsigned nobody_id = 65534;

// Gives folder and the files in it to "nobody", then runs this test program's child checks
// as that user with folder in the environment variable folder_variable. The outcome's
// output must hold passed_check ("PASS   : Class::check") for passed() to be true.
struct NobodyOutcome {
    ChildOutcome child;
    bool passed = false;
};
NobodyOutcome run_child_checks_as_nobody(const QString& folder, const QStringList& files,
                                         const char* folder_variable, const char* passed_check);

} // namespace sq::test

// The test program's main: the checks of ChildClass in the child, those of TestClass
// otherwise.
#define SQ_TEST_MAIN_WITH_CHILD(AppClass, TestClass, ChildClass)                                   \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        AppClass app(argc, argv);                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        if (sq::test::is_child_process()) {                                                        \
            ChildClass child;                                                                      \
            return QTest::qExec(&child, argc, argv);                                               \
        }                                                                                          \
        TestClass tc;                                                                              \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
