#pragma once
// A plain TCP connection to the server on this machine, for the tests and the load tool that play
// clients the HTTP library cannot (half-sent or trickled requests).
namespace storage_server {

// A connected socket to 127.0.0.1:`port` (closed on exec), or -1.
int connectLoopback(int port);

}  // namespace storage_server
