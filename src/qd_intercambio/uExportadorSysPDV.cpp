#include "uExportadorSysPDV.h"

#include <Cp1252.h>
#include <IBSQL.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uAppCore.h>

#include <QDir>
#include <QSaveFile>

namespace uExportadorSysPDV_impl {

constexpr int TamanhoLinhaProduto = 509;

// A text for a fixed-width field: a line break or tab inside would split the
// line or shift every column after it.
QString SemControles(const QString& Texto) {
    QString s = Texto;
    for (QChar& c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
    return s;
}

// Puts Valor at the 1-based position Posicao, cut to Tamanho; left-aligned
// over the blanks of the line, or right-aligned over zeros.
void Colocar(QString& Linha, int Posicao, int Tamanho, const QString& Valor, bool Zeros = false) {
    const QString v = SemControles(Valor).left(Tamanho);
    const QString campo = Zeros ? v.rightJustified(Tamanho, u'0') : v.leftJustified(Tamanho, u' ');
    Linha.replace(Posicao - 1, Tamanho, campo);
}

// Money to the cent, from the exact decimal value, with ".".
QString Dinheiro(const TParam& Campo) {
    return CurrToStrF(Campo.AsCurrency(), ffFixed, 2).replace(FormatSettings.DecimalSeparator, u'.');
}

// Quantities and weights to three decimals, with ".".
QString Quantidade(const TParam& Campo) {
    return FloatToStrF(Campo.AsFloat(), ffFixed, 15, 3).replace(FormatSettings.DecimalSeparator, u'.');
}

QString Texto(const TIBSQL& Q, const char* Campo) { return Q.FieldByName(QLatin1String(Campo)).AsString().trimmed(); }

QString Inteiro(const TIBSQL& Q, const char* Campo) {
    const TParam& p = Q.FieldByName(QLatin1String(Campo));
    return p.IsNull() ? QString() : QString::number(p.AsInteger());
}

// The tax position as its number ("01" is 1), right after the legend.
QString Aliquota(const TIBSQL& Q) {
    const QString posicao = Texto(Q, "aposicaoaliquota");
    bool numero = false;
    const int valor = posicao.toInt(&numero);
    return Texto(Q, "alegendaaliquota") + (numero ? QString::number(valor) : posicao);
}

// Writes the lines of Gerar into Arquivo, replacing it only when all were
// written.
void Gravar(const QString& Arquivo, const std::function<void(QSaveFile&)>& Gerar) {
    QSaveFile arquivo(QDir::fromNativeSeparators(Arquivo));
    if (!arquivo.open(QIODevice::WriteOnly))
        throw EInOutError(Format(QStringLiteral("Não foi possível criar o arquivo \"%s\": %s"),
                                 {QDir::toNativeSeparators(Arquivo), arquivo.errorString()}));
    Gerar(arquivo);
    if (!arquivo.commit())
        throw EInOutError(Format(QStringLiteral("Não foi possível gravar o arquivo \"%s\": %s"),
                                 {QDir::toNativeSeparators(Arquivo), arquivo.errorString()}));
}

void GravarLinha(QSaveFile& Arquivo, const QString& Linha) {
    const QByteArray bytes = Cp1252::Encode(Linha) + "\r\n";
    if (Arquivo.write(bytes) != bytes.size())
        throw EInOutError(Format(QStringLiteral("Não foi possível gravar o arquivo \"%s\": %s"),
                                 {QDir::toNativeSeparators(Arquivo.fileName()), Arquivo.errorString()}));
}

// Connection->Ler with a query on its session.
void Ler(const QString& Sql, const std::function<void(TIBSQL&)>& Leitura) {
    Connection->Ler([&](IConnectionSession& Sessao) {
        TIBSQL q;
        q.SetDatabase(&Sessao.GetDatabase());
        q.SetTransaction(&Sessao.GetTransaction());
        q.SQL().SetText(Sql);
        Leitura(q);
    });
}

}  // namespace uExportadorSysPDV_impl

using namespace uExportadorSysPDV_impl;

// ---- Products ---------------------------------------------------------------------------

TExportadorProdutosParaSysPDV::TExportadorProdutosParaSysPDV(const QString& Arquivo, TDateTime Hoje)
    : FArquivo(Arquivo), FHoje(FormatDateTime(QStringLiteral("yyyymmdd"), Hoje)) {}

QString TExportadorProdutosParaSysPDV::Linha(const TIBSQL& P) const {
    const QString descricao = Texto(P, "adescricao");
    QString l(TamanhoLinhaProduto, u' ');
    Colocar(l, 1, 14, Texto(P, "acodproduto"), true);
    Colocar(l, 15, 45, descricao);
    Colocar(l, 60, 20, descricao.left(20));
    Colocar(l, 80, 2, QStringLiteral("00"));
    Colocar(l, 82, 1, QStringLiteral("N"));
    Colocar(l, 83, 3, Aliquota(P));
    Colocar(l, 86, 3, QStringLiteral("U00"));
    Colocar(l, 109, 13, Dinheiro(P.FieldByName(QStringLiteral("nprecovenda"))));
    Colocar(l, 135, 3, QStringLiteral("999"));
    Colocar(l, 138, 2, QStringLiteral("SS"));
    Colocar(l, 140, 13, Quantidade(P.FieldByName(QStringLiteral("nestoquemin"))));
    Colocar(l, 153, 13, Quantidade(P.FieldByName(QStringLiteral("nestoquemax"))));
    Colocar(l, 166, 4, QStringLiteral("????"));
    Colocar(l, 222, 1, QStringLiteral("?"));
    Colocar(l, 223, 1, QStringLiteral("P"));
    Colocar(l, 237, 8, FHoje);
    Colocar(l, 245, 1, QStringLiteral("0"));
    Colocar(l, 246, 3, Texto(P, "aunidade"));
    Colocar(l, 249, 1, QStringLiteral("N"));
    Colocar(l, 250, 13, Dinheiro(P.FieldByName(QStringLiteral("nprecocusto"))));
    Colocar(l, 263, 1, QStringLiteral("N"));
    Colocar(l, 264, 1, QStringLiteral("S"));
    Colocar(l, 265, 3, QStringLiteral("SON"));
    Colocar(l, 268, 1, Texto(P, "lpesavel") == QStringLiteral("T") ? QStringLiteral("S") : QStringLiteral("N"));
    Colocar(l, 269, 1, QStringLiteral("N"));
    Colocar(l, 291, 1, QStringLiteral("0"));
    Colocar(l, 292, 8, FHoje);
    Colocar(l, 332, 1, QStringLiteral("S"));
    Colocar(l, 333, 20, Texto(P, "alocalizacao"));
    Colocar(l, 371, 3, Inteiro(P, "aclasse"));
    Colocar(l, 374, 3, Inteiro(P, "asubclasse"));
    Colocar(l, 399, 9, Quantidade(P.FieldByName(QStringLiteral("npeso_bruto"))));
    Colocar(l, 408, 9, Quantidade(P.FieldByName(QStringLiteral("npeso_liq"))));
    Colocar(l, 436, 35, descricao.mid(20, 35));
    Colocar(l, 497, 3, QStringLiteral("???"));
    Colocar(l, 500, 8, Texto(P, "class_fiscal"));
    return l;
}

void TExportadorProdutosParaSysPDV::Exportar() {
    Gravar(FArquivo, [&](QSaveFile& Arquivo) {
        Ler(QStringLiteral("select acodproduto, adescricao, alegendaaliquota, aposicaoaliquota, nprecovenda, "
                           "nestoquemin, nestoquemax, aunidade, nprecocusto, lpesavel, alocalizacao, aclasse, "
                           "asubclasse, npeso_bruto, npeso_liq, class_fiscal from produtos where acodempresa = "
                           ":acodempresa order by acodproduto"),
            [&](TIBSQL& Q) {
                Q.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
                for (Q.ExecQuery(); !Q.Eof(); Q.Next()) GravarLinha(Arquivo, Linha(Q));
            });
    });
}

// ---- Classes ----------------------------------------------------------------------------

TExportadorClassesSysPDV::TExportadorClassesSysPDV(const QString& Arquivo) : FArquivo(Arquivo) {}

QString TExportadorClassesSysPDV::Linha(int Codigo, const QString& Descricao) {
    return QStringLiteral("%1").arg(Codigo, 2, 10, QLatin1Char('0')) +
           SemControles(Descricao).left(30).leftJustified(30, u' ');
}

void TExportadorClassesSysPDV::Exportar() {
    Gravar(FArquivo, [&](QSaveFile& Arquivo) {
        Ler(QStringLiteral("select acodclasse, adescricao from classes order by acodclasse"), [&](TIBSQL& Q) {
            for (Q.ExecQuery(); !Q.Eof(); Q.Next())
                GravarLinha(Arquivo, Linha(Q.FieldByName(QStringLiteral("acodclasse")).AsInteger(),
                                           Q.FieldByName(QStringLiteral("adescricao")).AsString()));
        });
    });
}

// ---- Both -------------------------------------------------------------------------------

void TExportadorSysPDV::Exportar() {
    if (!ExportarProdutos && !ExportarClasses) return;
    // An empty folder would put the files at the root of the drive.
    if (PastaDestino.trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Informe a pasta destino e tente novamente"));
    const QDir pasta(QDir::fromNativeSeparators(PastaDestino));
    const TDateTime hoje = Hoje.Value() == 0 ? Date() : Hoje;
    if (ExportarProdutos)
        TExportadorProdutosParaSysPDV(pasta.filePath(QLatin1String(ArquivoProdutos)), hoje).Exportar();
    if (ExportarClasses) TExportadorClassesSysPDV(pasta.filePath(QLatin1String(ArquivoClasses))).Exportar();
}
