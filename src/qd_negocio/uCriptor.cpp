#include "uCriptor.h"

#include "dmEmpresas.h"

#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>

#include <QRandomGenerator>

TCriptor* Criptor = nullptr;

namespace uCriptor_impl {

QString Hex2(int Valor) { return QStringLiteral("%1").arg(Valor, 2, 16, QLatin1Char('0')).toUpper(); }

QString LerPalavra(IConnectionSession& Sessao) {
    IConsultaPtr q = Sessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select chave_autenticacao from tabparam where acodempresa = :e"));
    q->ParamByName(QStringLiteral("e")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString().trimmed();
}

// Five letters from the system's random source. Two stations drawing at once
// both write only where the column is still empty, and both read back the
// one that stayed.
QString PalavraDaInstalacao() {
    if (!Connection) throw EOperacaoInvalida(QStringLiteral("TCriptor: no database connection"));
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    QString palavra = LerPalavra(*sessao);
    if (palavra.isEmpty()) {
        QString nova;
        for (int i = 0; i < 5; ++i) nova += QChar(u'A' + QRandomGenerator::system()->bounded(26));
        IConsultaPtr u = sessao->NovaConsulta();
        u->GetSQL().SetText(QStringLiteral("update tabparam set chave_autenticacao = :c where acodempresa = :e and "
                                           "(chave_autenticacao is null or chave_autenticacao = '')"));
        u->ParamByName(QStringLiteral("c")).SetAsString(nova);
        u->ParamByName(QStringLiteral("e")).SetAsString(CodigoEmpresaAtual());
        u->Execute();
        palavra = LerPalavra(*sessao);
    }
    sessao->Commit();
    if (palavra.isEmpty())
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não foi possível obter a chave de autenticação: a empresa %1 não tem parâmetros.")
                .arg(CodigoEmpresaAtual()));
    return palavra;
}

}  // namespace uCriptor_impl

QString TCriptor::Processar(const QString& Modo, const QString& Texto, const QString& Chave) {
    using namespace uCriptor_impl;
    const QString modo = Modo.toUpper();
    if (Chave.isEmpty()) throw EArgumentoInvalido(QStringLiteral("TCriptor: empty key"));
    int k = 0;  // key position, cycling
    const auto proximaChave = [&] {
        const int c = Chave[k].unicode() & 0xFF;
        k = (k + 1) % Chave.size();
        return c;
    };
    if (modo == u"E") {
        int s = QRandomGenerator::global()->bounded(256);
        QString saida = Hex2(s);
        for (const QChar ch : Texto) {
            s = ((s + (ch.unicode() & 0xFF)) % 255) ^ proximaChave();
            saida += Hex2(s);
        }
        return saida;
    }
    if (modo != u"D") return QString();
    const QString codigo = Texto.trimmed();
    const auto digito = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= u'0' && u <= u'9' ? u - u'0' : u >= u'A' && u <= u'F' ? u - u'A' + 10
                                                 : u >= u'a' && u <= u'f' ? u - u'a' + 10
                                                                          : -1;
    };
    bool ok = codigo.size() >= 2 && codigo.size() % 2 == 0;
    QList<int> pares;
    for (int i = 0; ok && i < codigo.size(); i += 2) {
        const int alto = digito(codigo[i]), baixo = digito(codigo[i + 1]);
        ok = alto >= 0 && baixo >= 0;
        pares << alto * 16 + baixo;
    }
    if (!ok)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Código de autenticação inválido: use pares de dígitos hexadecimais (0 a 9, A a F)."));
    int s = pares[0];
    QString saida;
    for (int i = 1; i < pares.size(); ++i) {
        const int v = pares[i];
        const int c = v ^ proximaChave();
        saida += QChar(s < c ? c - s : c - s + 255);
        s = v;
    }
    return saida;
}

QString TCriptor::Chave() {
    if (FPalavra.isEmpty()) FPalavra = uCriptor_impl::PalavraDaInstalacao();
    return QString::number(Config ? Config->GetCodCliente() : 0) + FPalavra;
}

QString TCriptor::Cifrar(const QString& Texto) { return Processar(QStringLiteral("E"), Texto, Chave()); }

QString TCriptor::Decifrar(const QString& Texto) { return Processar(QStringLiteral("D"), Texto, Chave()); }
