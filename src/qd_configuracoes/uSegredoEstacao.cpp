#include "uSegredoEstacao.h"

#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>

#include <QByteArray>

#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace uSegredoEstacao_impl {

const QLatin1String Prefixo("gcm1:");
constexpr int TamChave = 32, TamNonce = 12, TamTag = 16;

QByteArray LerChave(IConnectionSession& Sessao) {
    IConsultaPtr q = Sessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select chave from chave_segredos where id = 1"));
    q->Open();
    return q->IsEmpty() ? QByteArray() : QByteArray::fromBase64(q->Fields()[0].AsString().trimmed().toLatin1());
}

// Two stations drawing at once: the second insert fails on the key and that
// station reads the first one's.
QByteArray Chave() {
    if (!Connection) throw EOperacaoInvalida(QStringLiteral("SegredoEstacao: no database connection"));
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        IConnectionSessionPtr sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        try {
            QByteArray chave = LerChave(*sessao);
            if (chave.isEmpty()) {
                chave.resize(TamChave);
                if (RAND_bytes(reinterpret_cast<unsigned char*>(chave.data()), TamChave) != 1)
                    throw EOperacaoInvalida(QStringLiteral("SegredoEstacao: no random source"));
                IConsultaPtr i = sessao->NovaConsulta();
                i->GetSQL().SetText(QStringLiteral("insert into chave_segredos (id, chave) values (1, :c)"));
                i->ParamByName(QStringLiteral("c")).SetAsString(QString::fromLatin1(chave.toBase64()));
                i->Execute();
            }
            sessao->Commit();
            if (chave.size() != TamChave)
                throw uAppCore::EValidationError(
                    QString::fromUtf8("A chave dos segredos da instalação (tabela CHAVE_SEGREDOS) está danificada."));
            return chave;
        } catch (const uAppCore::EValidationError&) {
            sessao->Rollback();
            throw;
        } catch (const Exception&) {
            sessao->Rollback();
            if (tentativa == 1) throw;
        }
    }
    return {};
}

using TContexto = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

unsigned char* U(QByteArray& B) { return reinterpret_cast<unsigned char*>(B.data()); }
const unsigned char* U(const QByteArray& B) { return reinterpret_cast<const unsigned char*>(B.constData()); }

}  // namespace uSegredoEstacao_impl

using namespace uSegredoEstacao_impl;

namespace SegredoEstacao {

bool Cifrado(const QString& Valor) { return Valor.startsWith(Prefixo); }

QString Cifrar(const QString& Texto) {
    if (Texto.isEmpty()) return {};
    const QByteArray chave = Chave();
    const QByteArray claro = Texto.toUtf8();
    QByteArray nonce(TamNonce, '\0'), tag(TamTag, '\0'), cifrado(claro.size(), '\0');
    if (RAND_bytes(U(nonce), TamNonce) != 1) throw EOperacaoInvalida(QStringLiteral("SegredoEstacao: no random source"));
    TContexto ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0, fim = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, U(chave), U(nonce)) != 1 ||
        EVP_EncryptUpdate(ctx.get(), U(cifrado), &n, U(claro), int(claro.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), U(cifrado) + n, &fim) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TamTag, U(tag)) != 1)
        throw EOperacaoInvalida(QStringLiteral("SegredoEstacao: cipher failed"));
    return Prefixo + QString::fromLatin1((nonce + tag + cifrado.left(n + fim)).toBase64());
}

QString Decifrar(const QString& Valor, const QString& Campo) {
    if (Valor.isEmpty()) return {};
    const auto recusar = [&] {
        return uAppCore::EValidationError(
            QString::fromUtf8("O valor de \"%1\" no arquivo da estação não é uma senha cifrada por esta instalação: "
                              "informe a senha de novo nas configurações.")
                .arg(Campo));
    };
    if (!Cifrado(Valor)) throw recusar();
    const QByteArray dados = QByteArray::fromBase64(Valor.mid(Prefixo.size()).toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    if (dados.size() < TamNonce + TamTag) throw recusar();
    const QByteArray chave = Chave();
    const QByteArray nonce = dados.left(TamNonce), tag = dados.mid(TamNonce, TamTag), cifrado = dados.mid(TamNonce + TamTag);
    QByteArray claro(cifrado.size(), '\0');
    QByteArray t = tag;
    TContexto ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0, fim = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, U(chave), U(nonce)) != 1 ||
        EVP_DecryptUpdate(ctx.get(), U(claro), &n, U(cifrado), int(cifrado.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TamTag, U(t)) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), U(claro) + n, &fim) != 1)
        throw recusar();
    return QString::fromUtf8(claro.left(n + fim));
}

}  // namespace SegredoEstacao
