#pragma once
// A stand-in as kovra-sandbox runs it for the demo. Registering one is a line in
// sandbox/program/Services.cpp; the demo data point at its port on 127.0.0.1.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

struct TSandboxService {
  QString Name;
  int Port;         // the demo's fixed port
  QString Address;  // how a client reaches it, "%1" standing for the port
  // Starts the stand-in on the port (0: a free one, and port becomes the one taken) and
  // keeps it running as long as the returned object lives. dataDir is a folder of its
  // own for what it wants to keep.
  std::function<std::shared_ptr<void>(int &port, const QString &dataDir)> Start;
};

// A stand-in whose constructor takes the port and nothing else, and that tells its Port().
template <class T>
std::shared_ptr<void> StartOnPort(int &port, const QString &) {
  auto service = std::make_shared<T>(port);
  port = service->Port();
  return service;
}

// Every stand-in kovra-sandbox runs, in the order it starts them.
const std::vector<TSandboxService> &SandboxServices();
