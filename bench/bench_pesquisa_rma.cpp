// The RMA search on 100 000 RMAs (--rmas) of the current company, with as
// many of the branch beside them: the dialog's own path (TfrmDlgPesquisaRMA:
// the statement built by uPesquisaRMA, opened into its dataset and shown in
// the grid, first page only) against the same statement, with the same bound
// company, through the client library's cursor keeping the rows. The rows
// (number, product) of both sides are compared.
// Target: the dialog within 2x of the cursor.
#include <CustomEdit.h>
#include <fbapi.h>
#include <fmDlgPesquisaRMA.h>
#include <uPesquisaRMA.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include "BancadaTela.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <cstdio>

namespace bench_pesquisa_rma_impl {

namespace fbc = ClienteFirebird;

void Povoar(const QString& Banco, int RMAs) {
    fb::ConnectParams cp;
    cp.database = Banco;
    cp.user = QStringLiteral("QUINDORA");
    auto att = fb::Attachment::Open(cp);
    auto tra = att->Start();
    att->ExecuteImmediate(*tra, QStringLiteral(R"(execute block as
declare i integer = 1;
begin
  insert into rma_motivos (id, acodempresa, codigo, descricao) values (1, '1', 1, 'DEFEITO DE FABRICACAO');
  while (i <= 500) do
  begin
    insert into produtos (acodproduto, acodempresa, adescricao, aunidade) values (lpad(:i, 6, '0'), '1', 'PRODUTO ' || :i, 'UN');
    insert into produtos (acodproduto, acodempresa, adescricao, aunidade) values (lpad(:i, 6, '0'), '2', 'FILIAL ' || :i, 'UN');
    i = i + 1;
  end
  i = 1;
  while (i <= %1) do
  begin
    insert into rma (id, numero, acodempresa, status, finalidade, motivo_id, cliente_id, acodproduto, num_serie,
                     descricao, dh_abertura)
    values (:i * 2, :i, '1', substring('12389C' from mod(:i, 6) + 1 for 1), '2', 1, mod(:i, 1000) + 1,
            lpad(mod(:i, 500) + 1, 6, '0'), 'SN-' || :i, 'DEFEITO NUMERO ' || :i, dateadd(-mod(:i, 700) day to current_timestamp));
    insert into rma (id, numero, acodempresa, status, finalidade, motivo_id, cliente_id, acodproduto, descricao, dh_abertura)
    values (:i * 2 + 1, :i, '2', '1', '2', 1, 1, lpad(mod(:i, 500) + 1, 6, '0'), 'FILIAL ' || :i, current_timestamp);
    i = i + 1;
  end
end)")
                                    .arg(RMAs));
    tra->Commit();
}

struct TResultado {
    double Total = 0;
    QByteArray Resumo;
    QString Sql;
};

void Acrescentar(QByteArray& Texto, const QString& Numero, const QString& Produto) {
    Texto += Numero.toLatin1() + '|' + Produto.toLatin1() + '\n';
}

TResultado RodarDialogo() {
    TResultado r;
    TFormPtr<TfrmDlgPesquisaRMA> dialogo(TForm::Create<TfrmDlgPesquisaRMA>());
    dialogo->show();
    QApplication::processEvents();
    dialogo->cboCampo->setCurrentIndex(uPesquisaRMA::Numero);
    dialogo->edtWhat->SetText(QString());
    QElapsedTimer t;
    t.start();
    dialogo->btnPesquisar->Click();
    QApplication::processEvents();  // the grid paints its first rows
    r.Total = Comparacao::Segundos(t);
    QByteArray texto;
    TztIBQuery& q = dialogo->Query1;
    for (q.First(); !q.Eof(); q.Next())
        Acrescentar(texto, q.FieldByName(QStringLiteral("NUMERO")).AsString(),
                    q.FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
    r.Resumo = Comparacao::Resumo(texto);
    r.Sql = q.SQL().Text();
    return r;
}

TResultado RodarCursor(Firebird::IAttachment* Att, const QString& Sql) {
    const fbc::TLeituraGuardada lidas =
        fbc::LerGuardando(Att, fb::ConvertNamedParams(Sql).Text.toLatin1(), QByteArrayLiteral("1"), [](auto*, auto*) {});
    TResultado r;
    r.Total = lidas.Total;
    QByteArray texto;
    for (size_t l = 0; l < lidas.Linhas.size(); l += lidas.Tamanho)
        Acrescentar(texto, fbc::Texto(lidas.Linhas.data() + l, lidas.Colunas[1]),
                    fbc::Texto(lidas.Linhas.data() + l, lidas.Colunas[4]));
    r.Resumo = Comparacao::Resumo(texto);
    return r;
}

}  // namespace bench_pesquisa_rma_impl

int main(int argc, char** argv) {
    using namespace bench_pesquisa_rma_impl;
    TBancadaTela bancada(argc, argv);
    const int rmas = bancada.Argumento("--rmas", 100000);
    const int rodadas = bancada.Argumento("--rounds", 5);
    if (!bancada.Preparar("rma.fdb", [&](const QString& Banco) { Povoar(Banco, rmas); })) return 2;
    fbc::TStatus status;
    Firebird::IAttachment* anexoCursor = fbc::Anexar(&status, bancada.Banco());
    // Both sides warm before the rounds: the dialog's connection has run the
    // search once, and so has the cursor's attachment (its first prepare
    // would load the tables' metadata inside the cursor's clock).
    const TResultado amostra = RodarDialogo();
    if (RodarCursor(anexoCursor, amostra.Sql).Resumo != amostra.Resumo) {
        std::printf("the cursor's rows differ from the dialog's\n");
        return 1;
    }
    std::printf("RMAs: %d per company, first page of %d\n\n", rmas, uPesquisaRMA::TamanhoPagina);
    const bool ok = BancadaTela::Comparar(
        "RMA search, first page: the dialog's path against the client library's cursor", "dialog",
        [&] { return RodarDialogo(); }, "cursor", [&] { return RodarCursor(anexoCursor, amostra.Sql); }, rodadas,
        "target >= 0.5: the dialog within 2x of the cursor");
    anexoCursor->detach(&status);
    return ok ? 0 : 1;
}
