// The help page is opened through xdg-open, whose end tells whether a program showed it.
#include "editor/help_opener.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <memory>

namespace {

// An xdg-open of the test's own on the path: it notes the page it was given, then ends as told.
class FakeOpener : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        path_ = qgetenv("PATH");
        qputenv("PATH", folder_.path().toUtf8() + ":" + path_);
    }
    void TearDown() override { qputenv("PATH", path_); }

    void WriteOpener(const QByteArray& ending)
    {
        QFile script(folder_.filePath("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + Noted().toUtf8() + ".part\"\nmv \"" + Noted().toUtf8() +
                     ".part\" \"" + Noted().toUtf8() + "\"\n" + ending + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString Noted() const { return folder_.filePath("noted"); }
    // The page the opener was given, once it has run.
    QByteArray PageGiven() const
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return QFile::exists(Noted()); }, 10000));
        QFile noted(Noted());
        return noted.open(QIODevice::ReadOnly) ? noted.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
    QByteArray path_;
};

constexpr const char* kPage = "file:///usr/share/formula-editor/formula-editor.html#FormulaEditor";

TEST_F(FakeOpener, AnOpenerThatEndsInFailureIsToldAndOneThatSucceedsIsNot)
{
    struct Case {
        const char* Name;
        QByteArray Ending;
        bool Failed;
    };
    const Case cases[] = {
        {"no program for the page, as xdg-open says when there is no browser", "exit 3", true},
        {"the action failed", "exit 4", true},
        {"killed", "kill -9 $$", true},
        {"shown", "exit 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QFile::remove(Noted());
        WriteOpener(c.Ending);
        int failures = 0;
        OpenWithDesktop(kPage, nullptr, [&failures] { ++failures; });
        EXPECT_EQ(PageGiven(), kPage);
        if (c.Failed) {
            EXPECT_TRUE(QTest::qWaitFor([&failures] { return failures > 0; }, 10000));
        } else {
            QTest::qWait(200);
        }
        EXPECT_EQ(failures, c.Failed ? 1 : 0);
    }
}

// The window that asked may be gone by the time the opener fails: nothing is told to it.
TEST_F(FakeOpener, AFailureAfterTheAskerWentIsToldNoOne)
{
    WriteOpener("exit 3");
    int failures = 0;
    auto asker = std::make_unique<QObject>();
    OpenWithDesktop(kPage, asker.get(), [&failures] { ++failures; });
    asker.reset();
    EXPECT_EQ(PageGiven(), kPage);
    QTest::qWait(200);
    EXPECT_EQ(failures, 0);
}

}  // namespace
