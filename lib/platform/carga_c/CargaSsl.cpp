// libssl on first use: the client certificate of the SEFAZ connections, set on
// the TLS context libcurl hands over. libcurl loads the same libssl, so the
// context is one of its own.
#include <openssl/ssl.h>

#include "CargaC.h"

namespace {
constinit TBibliotecaC Ssl("libssl.so.3");
}

extern "C" void SSL_CTX_set1_cert_store(SSL_CTX* ctx, X509_STORE* store) {
    QD_FUNCAO_C(Ssl, SSL_CTX_set1_cert_store)(ctx, store);
}

extern "C" int SSL_CTX_use_certificate(SSL_CTX* ctx, X509* x) { return QD_FUNCAO_C(Ssl, SSL_CTX_use_certificate)(ctx, x); }

extern "C" int SSL_CTX_use_PrivateKey(SSL_CTX* ctx, EVP_PKEY* pkey) {
    return QD_FUNCAO_C(Ssl, SSL_CTX_use_PrivateKey)(ctx, pkey);
}

extern "C" int SSL_CTX_check_private_key(const SSL_CTX* ctx) { return QD_FUNCAO_C(Ssl, SSL_CTX_check_private_key)(ctx); }

// SSL_CTX_add1_chain_cert and its kin are macros over this one.
extern "C" long SSL_CTX_ctrl(SSL_CTX* ctx, int cmd, long larg, void* parg) {
    return QD_FUNCAO_C(Ssl, SSL_CTX_ctrl)(ctx, cmd, larg, parg);
}
