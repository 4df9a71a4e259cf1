#pragma once

#include "support/beep.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// A shown and active window for controls under test, and a count of the beeps they play.
class ControlWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetBeepHandler([this] { ++beeps_; });
        window_.resize(300, 200);
    }

    void TearDown() override { SetBeepHandler({}); }

    void ShowWindow()
    {
        window_.show();
        QApplication::setActiveWindow(&window_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    QWidget window_;
    int beeps_ = 0;
};
