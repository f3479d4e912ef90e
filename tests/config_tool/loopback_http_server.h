#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <utility>
#include <vector>

namespace config_tool::testing {

// A one-answer web server on loopback: it reads a request up to its blank
// line, keeps it, writes the scripted parts of its answer 20 ms apart and
// closes the connection.
class LoopbackHttpServer {
 public:
  explicit LoopbackHttpServer(std::vector<QByteArray> answerParts)
      : parts_(std::move(answerParts)) {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
  }

  QUrl Url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/serverlist.html").arg(server_.serverPort()));
  }
  const QByteArray& Request() const { return request_; }
  int Connections() const { return connections_; }

 private:
  void Accept() {
    QTcpSocket* socket = server_.nextPendingConnection();
    ++connections_;
    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
      request_ += socket->readAll();
      if (!answering_ && request_.contains("\r\n\r\n")) {
        answering_ = true;
        WritePart(socket, 0);
      }
    });
  }

  void WritePart(QTcpSocket* socket, std::size_t index) {
    if (index == parts_.size()) {
      socket->disconnectFromHost();
      return;
    }
    socket->write(parts_[index]);
    socket->flush();
    QTimer::singleShot(20, socket, [this, socket, index] { WritePart(socket, index + 1); });
  }

  QTcpServer server_;
  std::vector<QByteArray> parts_;
  QByteArray request_;
  bool answering_ = false;
  int connections_ = 0;
};

}  // namespace config_tool::testing
