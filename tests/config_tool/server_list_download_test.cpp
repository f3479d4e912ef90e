/*
 * Tests the form's server-list download against a LoopbackHttpServer that plays back a scripted
 * HTTP answer. Each download points the form at the loopback URL and clicks the button. A
 * NoticeRecorder answers the confirming question, and RunUntil waits until either the count label
 * shows or a notice appears. The tests then check the request the server received, the items in
 * the host box, the count label, the ports and any notice. When an answer gives no usable list,
 * the built-in hosts stay and the count label stays hidden.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QNetworkProxy>
#include <QPushButton>
#include <QSpinBox>
#include <vector>

#include "config_tool/form1.h"
#include "config_tool/loopback_http_server.h"
#include "config_tool/tolvane_test_support.h"
#include "support/temp_folder.h"

namespace config_tool {
namespace {

using testing::LoopbackHttpServer;
using testing::NoticeRecorder;
using testing::RunUntil;

// Builds a whole HTTP/1.1 answer whose Content-Length is the body size. For example, an empty body
// gives "Content-Length: 0". Connection: close makes the end of the connection agree with the
// length.
QByteArray Answer(const QByteArray& status, const QByteArray& body) {
  return "HTTP/1.1 " + status +
         "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

class ServerListDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::EnsureApplication();
    // With no proxy, the form's request goes straight to the loopback server on 127.0.0.1.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // Each call makes a new form on the fresh temp folder. Resetting form_ destroys any form left
    // from an earlier call.
    form_ = std::make_unique<TForm1>(folder_.Path(), folder_.Path());
  }

  QComboBox* Hosts() const { return form_->findChild<QComboBox*>(QStringLiteral("comboHost")); }
  QLabel* CountLabel() const {
    return form_->findChild<QLabel*>(QStringLiteral("serverCountLabel"));
  }
  QPushButton* Button() const {
    return form_->findChild<QPushButton*>(QStringLiteral("connectServerlistButton"));
  }
  QStringList HostItems() const {
    QStringList items;
    for (int i = 0; i < Hosts()->count(); ++i) items << Hosts()->itemText(i);
    return items;
  }

  // Asks for the list, answers the question with Okay and waits for the
  // count label or a notice.
  void Download(LoopbackHttpServer& server, NoticeRecorder& recorder) {
    form_->SetServerListUrl(server.Url());
    form_->connectServerlistButtonClick();
    // An ASSERT inside a helper only returns from the helper, so the calling test keeps running
    // after a timeout.
    ASSERT_TRUE(RunUntil([&] { return !CountLabel()->isHidden() || !recorder.Notices().empty(); }));
  }

  test_support::TempFolder folder_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(ServerListDownloadTest, AGoodListFillsTheHostBoxAndPicksPorts) {
  // The backslash before beta is dropped by the parser, so the list still pairs up as two hosts.
  LoopbackHttpServer server({Answer("200 OK", "alpha.example;8078;\\beta.example;8079;\n")});
  NoticeRecorder recorder;
  Download(server, recorder);
  EXPECT_TRUE(recorder.Notices().empty());
  EXPECT_EQ(recorder.Questions().size(), 1u);
  EXPECT_TRUE(server.Request().startsWith("GET /serverlist.html HTTP/1.1\r\n"));
  EXPECT_TRUE(server.Request().contains("\r\nHost: 127.0.0.1:"));
  EXPECT_EQ(HostItems(), (QStringList{"alpha.example", "beta.example"}));
  EXPECT_EQ(CountLabel()->text(), "( 2 )");
  EXPECT_TRUE(Button()->isHidden());
  // Filling the box with the downloaded hosts leaves the host already typed in its edit field.
  EXPECT_EQ(Hosts()->currentText(), "localhost");  // the typed host stays

  // Choosing the second item, beta.example, sets the port spin box to that host's port, 8079.
  Hosts()->setCurrentIndex(1);
  EXPECT_EQ(form_->findChild<QSpinBox*>(QStringLiteral("spinPort"))->value(), 8079);
  Hosts()->setEditText("alpha.example");  // typing a listed host takes its port too
  EXPECT_EQ(form_->findChild<QSpinBox*>(QStringLiteral("spinPort"))->value(), 8078);
}

TEST_F(ServerListDownloadTest, AnswersThatGiveNoUsableList) {
  struct Case {
    const char* name;
    std::vector<QByteArray> answer;
    QStringList hosts;
    const char* count;  // nullptr: the count label stays hidden and a notice says why
  };
  const QByteArray list = "alpha.example;8078;beta.example;8079;\n";
  // 1 << 20 is 1,048,576 bytes, the largest body that is still read as a list.
  constexpr qsizetype kLimit = 1 << 20;
  // In the "closes early" case the headers take 83 bytes, so cutting the answer at 120 bytes
  // delivers 37 of the 76 body bytes it announces. The padded cases make the body exactly kLimit
  // bytes, and then one byte more.
  const Case cases[] = {
      {"an empty body leaves the built-in hosts",
       {Answer("200 OK", "")},
       {"localhost", "127.0.0.1"},
       "( 2 )"},
      {"bad ports and hosts are skipped without a notice",
       {Answer("200 OK", "a.example;0;b.example;65536;bad host;8078;c.example;x1;d.example;8080;")},
       {"d.example"},
       "( 1 )"},
      {"an error page is not a list",
       {Answer("404 Not Found", list)},
       {"localhost", "127.0.0.1"},
       nullptr},
      {"a server that closes early",
       {Answer("200 OK", list + list).left(120)},
       {"localhost", "127.0.0.1"},
       nullptr},
      // Backslashes are ignored wherever they stand: padding that keeps the list.
      {"a body of 1 MiB is still a list",
       {Answer("200 OK", list + QByteArray(kLimit - list.size(), '\\'))},
       {"alpha.example", "beta.example"},
       "( 2 )"},
      {"a body over 1 MiB is not",
       {Answer("200 OK", list + QByteArray(kLimit - list.size() + 1, '\\'))},
       {"localhost", "127.0.0.1"},
       nullptr},
      {"nor is one over 1 MiB that never says its length",
       {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n",
        QByteArray::number(kLimit + 1, 16) + "\r\n" + list +
            QByteArray(kLimit + 1 - list.size(), '\\') + "\r\n0\r\n\r\n"},
       {"localhost", "127.0.0.1"},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs SetUp again so each case starts with a new form and the built-in hosts.
    SetUp();
    LoopbackHttpServer server(c.answer);
    NoticeRecorder recorder;
    Download(server, recorder);
    EXPECT_EQ(HostItems(), c.hosts);
    if (c.count != nullptr) {
      EXPECT_TRUE(recorder.Notices().empty());
      EXPECT_EQ(CountLabel()->text(), c.count);
    } else {
      EXPECT_EQ(recorder.Notices().size(), 1u);
      // Skips the case when no notice arrived, so that indexing [0] below never reads an empty
      // vector.
      if (recorder.Notices().empty()) continue;  // the other cases still run
      EXPECT_EQ(recorder.Notices()[0].title, "Server List Not Loaded");
      EXPECT_TRUE(CountLabel()->isHidden());
      // A failed download leaves the form with no downloaded hosts.
      EXPECT_TRUE(form_->ServerHosts().empty());
    }
  }
}

TEST_F(ServerListDownloadTest, AChunkedBodyIsReadWhole) {
  // The parts are sent 20 ms apart, so the body arrives in separate reads with "alpha.example"
  // split across chunks of 0xb and 0xa bytes. The 0x13-byte chunk is 19 bytes: "ta.example;8079;"
  // and a backslash, plus a CR LF that the parser ignores.
  LoopbackHttpServer server(
      {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
       "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n",
       "b\r\nalpha.examp\r\n", "a\r\nle;8078;be\r\n", "13\r\nta.example;8079;\\\r\n\r\n",
       "0\r\n\r\n"});
  NoticeRecorder recorder;
  Download(server, recorder);
  EXPECT_TRUE(recorder.Notices().empty());
  EXPECT_EQ(HostItems(), (QStringList{"alpha.example", "beta.example"}));
  EXPECT_EQ(form_->ServerPorts(), (std::vector<std::string>{"8078", "8079"}));
}

TEST_F(ServerListDownloadTest, CancelFetchesNothing) {
  LoopbackHttpServer server({Answer("200 OK", "alpha.example;8078;")});
  form_->SetServerListUrl(server.Url());
  // Passing false makes the recorder answer the question with Cancel.
  NoticeRecorder recorder(false);
  form_->connectServerlistButtonClick();
  // The question has already been asked and answered by the time the click call returns.
  EXPECT_EQ(recorder.Questions().size(), 1u);
  // One pass of events gives any connection attempt a chance to reach the server before the count
  // is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(server.Connections(), 0);
  EXPECT_FALSE(Button()->isHidden());
  EXPECT_EQ(HostItems(), (QStringList{"localhost", "127.0.0.1"}));
}

}  // namespace
}  // namespace config_tool
