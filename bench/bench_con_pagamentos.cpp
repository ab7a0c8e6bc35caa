// The payables console on 200 000 titles (--titles) of 2 000 suppliers,
// nine in ten open (most of them overdue) and the rest settled, a third with
// a note. The screen's own path (TfrmConPagamentos: the search built with
// the company bound, the statement over its four joins opened, every row's
// calculated columns — status and priority names, days late, interest,
// fine, open amount — and the totals line walked) against the same
// statement with the same bound value through the client library's cursor
// keeping the rows. Both sides' rows (document, instalment) are compared,
// sorted. Target: the console within 3x of the raw query (ratio >= 0.33).
#include <fmConPagamentos.h>

#include <CustomEdit.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <fbapi.h>

#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace bench_con_pagamentos_impl {

namespace fbc = ClienteFirebird;

void Povoar(const QString& Banco, int Titulos) {
    fb::ConnectParams cp;
    cp.database = Banco;
    cp.user = QStringLiteral("QUINDORA");
    auto att = fb::Attachment::Open(cp);
    auto tra = att->Start();
    att->ExecuteImmediate(*tra, QStringLiteral("update or insert into tabparam (acodempresa, njurosmora, npercmulta) "
                                               "values ('1', 3, 2) matching (acodempresa)"));
    att->ExecuteImmediate(*tra, QStringLiteral(R"(execute block as
declare i integer = 1;
begin
  while (i <= 2000) do
  begin
    insert into fornecedor (acodfornecedor, arazaosocial, afantasia, atipo, atipocadastro, acodempresa, cod_pais,
                            linativo, nnumero)
    values (:i, 'FORNECEDOR ' || :i, 'FORN ' || :i, 'J', 'F', '1', '1058', 'F', 0);
    insert into notas (id, documento, acodempresa) values (:i, 100000 + :i, '1');
    i = i + 1;
  end
end)"));
    att->ExecuteImmediate(*tra, QStringLiteral(R"(execute block as
declare i integer = 1;
begin
  while (i <= %1) do
  begin
    insert into contaspagar (id, acodempresa, documento, desdobramento, tipo_doc, fornecedor_id, data_emissao,
                             data_vencto, data_vencto_real, data_pgto, status, situacao, valor_nominal,
                             valor_original, valor_pago, juros, multa, desconto, vr_abatimento, categoria_id,
                             prioridade, nota_id, observacao, aobs_adicional, lanc_autom)
    values (:i, '1', 'DOC' || :i, 'A', 'D', mod(:i, 2000) + 1, dateadd(-200 day to date '2026-12-13'),
            dateadd(mod(:i, 365) - 300 day to date '2026-12-13'), dateadd(mod(:i, 365) - 300 day to date '2026-12-13'),
            iif(mod(:i, 10) = 0, date '2026-12-01', null), iif(mod(:i, 10) = 0, 'B', 'A'), 'E',
            100 + mod(:i, 900), 100 + mod(:i, 900), iif(mod(:i, 10) = 0, 100 + mod(:i, 900), 0), mod(:i, 3), 0, 0, 0,
            null, mod(:i, 3) + 1, iif(mod(:i, 3) = 0, mod(:i, 2000) + 1, null), 'PAGAMENTO ' || :i, null, 'T');
    i = i + 1;
  end
end)")
                                    .arg(Titulos));
    tra->Commit();
}

QByteArray Digerir(QStringList Linhas) {
    Linhas.sort();
    return Comparacao::Resumo(Linhas.join(u'\n').toLatin1());
}

struct TResultado {
    double Total = 0;
    QByteArray Resumo;
    int Linhas = 0;
    double EmAberto = 0;
};

TResultado RodarTela(TfrmConPagamentos& Tela) {
    TResultado r;
    QElapsedTimer t;
    t.start();
    Tela.btnPesquisarClick();
    QApplication::processEvents();  // the grid paints its first rows
    r.Total = Comparacao::Segundos(t);
    r.EmAberto = Tela.edtEmAberto->AsFloat();
    QStringList linhas;
    TDataSet& d = Tela.ztQuery1;
    d.DisableControls();
    for (d.First(); !d.Eof(); d.Next())
        linhas << d.FieldByName(QStringLiteral("DOCUMENTO")).AsString() + u'|' +
                      d.FieldByName(QStringLiteral("DESDOBRAMENTO")).AsString();
    d.EnableControls();
    r.Linhas = int(linhas.size());
    r.Resumo = Digerir(linhas);
    return r;
}

TResultado RodarCursor(const QString& Banco, const QString& Sql) {
    const fbc::TLeituraPadrao l = fbc::LerComPadrao(Banco, fb::ConvertNamedParams(Sql).Text.toLatin1(),
                                                    QStringLiteral("1"), "DOCUMENTO", "DESDOBRAMENTO", false);
    TResultado r;
    r.Total = l.Segundos;
    r.Linhas = int(l.Linhas.size());
    r.Resumo = Digerir(l.Linhas);
    return r;
}

}  // namespace bench_con_pagamentos_impl

int main(int argc, char** argv) {
    using namespace bench_con_pagamentos_impl;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const QStringList args = app.arguments();
    const int titulos = int(Comparacao::Argumento(args, "--titles", 200000));
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 5));

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("pagamentos.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    Povoar(banco, titulos);

    QDir::setCurrent(pasta.path());  // the grid's layout file
    TEstacaoBench estacao(pasta.path(), banco);
    auto config = std::make_unique<TConfig>();
    config->RecarregarParametros();
    Config = config.get();
    int resultado = 1;
    {
        TFormPtr<TfrmConPagamentos> tela(TForm::Create<TfrmConPagamentos>());
        tela->resize(1200, 700);
        tela->show();
        // Every title of the company: no date, supplier or status filter.
        for (QCheckBox* c : {tela->chkDataIni, tela->chkDataFin, tela->chkStatus, tela->chkCliente, tela->chkDocumento})
            c->setChecked(false);
        QApplication::processEvents();
        const TResultado amostra = RodarTela(*tela);
        const QString sql = tela->ztQuery1.SQL().Text();
        if (args.contains(QStringLiteral("--sql"))) std::printf("%s\n", qPrintable(sql));
        std::printf("titles: %d, rows found: %d, open amount with interest and fine: %.2f\n\n", titulos,
                    amostra.Linhas, amostra.EmAberto);
        const bool ok = Comparacao::Comparar(
            "search: the console with its calculated columns against the client library's cursor",
            {"screen",
             [&] {
                 const TResultado r = RodarTela(*tela);
                 return Comparacao::TRodada{r.Total, r.Resumo};
             }},
            {"cursor",
             [&] {
                 const TResultado r = RodarCursor(banco, sql);
                 return Comparacao::TRodada{r.Total, r.Resumo};
             }},
            rodadas, "target >= 0.33: the console within 3x of the raw query");
        resultado = ok ? 0 : 1;
    }
    Config = nullptr;
    return resultado;
}
