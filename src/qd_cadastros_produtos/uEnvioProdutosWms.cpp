#include "uEnvioProdutosWms.h"

#include <DB.h>
#include <dmConsulta.h>
#include <uAppCoreExcecoes.h>
#include <dmEmpresas.h>

#include <QDir>
#include <QSaveFile>

namespace uEnvioProdutosWms_impl {

// The engine joins a barcode's products with a line break; the report puts
// each on a line of its own.
const char* const SqlDuplicados =
    "select p.acodbarras,\n"
    "       count(*) as qtd,\n"
    "       trim(list(p.acodproduto||' - '||p.adescricao, ascii_char(13) || ascii_char(10))) as produtos\n"
    "from produtos p\n"
    "where p.acodbarras is not null\n"
    "  and p.acodempresa = :acodempresa\n"
    "group by p.acodbarras\n"
    "having count(*) > 1\n"
    "order by qtd desc";

const char* const SqlGravarId =
    "update produtos p set p.product_id = :product_id where acodproduto = :acodproduto and acodempresa = :acodempresa";

}  // namespace uEnvioProdutosWms_impl

using namespace uEnvioProdutosWms_impl;

QList<TCodBarrasDuplicado> CodBarrasDuplicados(IConnectionSession& Sessao) {
    IConsultaPtr q = Sessao.NovaConsulta();
    q->GetSQL().SetText(QString::fromLatin1(SqlDuplicados));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    QList<TCodBarrasDuplicado> duplicados;
    for (; !q->Eof(); q->Next()) {
        TCodBarrasDuplicado d;
        d.CodBarras = q->FieldByName(QStringLiteral("acodbarras")).AsString();
        d.Quantidade = q->FieldByName(QStringLiteral("qtd")).AsInteger();
        d.Produtos = q->FieldByName(QStringLiteral("produtos")).AsString().split(QStringLiteral("\r\n"));
        duplicados << d;
    }
    return duplicados;
}

QString GravarRelatorioDuplicados(const QList<TCodBarrasDuplicado>& Duplicados, const QString& Pasta) {
    QStringList linhas;
    for (const TCodBarrasDuplicado& d : Duplicados) {
        linhas << QStringLiteral("Código de Barras: %1").arg(d.CodBarras);
        for (const QString& p : d.Produtos) linhas << QStringLiteral("  ") + p;
        linhas << QString();
    }
    const QString arquivo = QDir(Pasta).filePath(QLatin1String(ArquivoProdutosDuplicados));
    QSaveFile f(arquivo);
    QString texto = linhas.join(QStringLiteral("\r\n"));
    if (!linhas.isEmpty()) texto += QStringLiteral("\r\n");
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit())
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString()));
    return arquivo;
}

TEnvioProdutosWms::TEnvioProdutosWms(IWmsConferenciaMercadoriasServicos& Wms, IConnectionSession& Sessao)
    : FWms(Wms), FSessao(Sessao) {}

void TEnvioProdutosWms::Enviar(TDataSet& Produtos) {
    FProcessados = 0;
    const int total = Produtos.RecordCount();
    Produtos.First();
    while (!Produtos.Eof() && !Cancelado) {
        if (Produtos.FieldByName(QStringLiteral("product_id")).AsString().trimmed().isEmpty()) {
            const QString codigo = Produtos.FieldByName(QStringLiteral("acodproduto")).AsString();
            QString id;
            try {
                FWms.SincronizarProduto(codigo, Produtos.FieldByName(QStringLiteral("adescricao")).AsString().trimmed(),
                                        Produtos.FieldByName(QStringLiteral("areferencia")).AsString(),
                                        Produtos.FieldByName(QStringLiteral("acodbarras")).AsString(), id);
            } catch (const Exception& e) {
                throw uAppCore::EValidationError(e.Message());
            }
            if (!id.trimmed().isEmpty()) Gravar(codigo, id.trimmed());
        }
        ++FProcessados;
        if (OnProgresso) OnProgresso(FProcessados, total);
        Produtos.Next();
    }
}

void TEnvioProdutosWms::Gravar(const QString& CodProduto, const QString& ProductId) {
    try {
        if (!FSessao.GetTransaction().InTransaction()) FSessao.StartTransaction();
        IConsultaPtr q = FSessao.NovaConsulta();
        q->GetSQL().SetText(QString::fromLatin1(SqlGravarId));
        q->ParamByName(QStringLiteral("product_id")).SetAsString(ProductId);
        q->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        q->Execute();
        FSessao.Commit();
    } catch (const Exception& e) {
        if (FSessao.GetTransaction().InTransaction()) FSessao.Rollback();
        throw uAppCore::EValidationError(e.Message());
    }
}
