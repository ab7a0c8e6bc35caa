// The fiscal coupon query on 200 000 coupons (--coupons) of ten printers
// over 2026, one in twenty cancelled, each with its Z reduction (600 of
// them) and one in ten for a customer's order. The screen's own path
// (TfrmConAvanCupons: the criteria built from the filters, the statement
// with its status CASE and two joins opened through the provider into the
// client dataset, every row fetched for the total of "Valor", the grid
// painted) against the same statement through the client library's cursor
// keeping the rows. Both sides' rows (id, COO) are compared, sorted.
// Target: the screen within 3x of the raw query (ratio >= 0.33).
#include <fmConAvanCupons.h>

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <fbapi.h>
#include <frPeriodo.h>

#include "BancadaTela.h"
#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "PesquisaTela.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace bench_con_cupons_impl {

namespace fbc = ClienteFirebird;

void Povoar(const QString& Banco, int Cupons) {
    QStringList comandos;
    comandos << QStringLiteral(R"(execute block as
declare i integer = 1;
begin
  while (i <= 600) do
  begin
    insert into ecf_rz (id, cont_reinicio_op, cont_reducao_z) values (:i, mod(:i, 10) + 1, :i);
    i = i + 1;
  end
  i = 1;
  while (i <= 2000) do
  begin
    insert into pedidos (id, numero, tipo) values (:i, 100000 + :i, 'V');
    i = i + 1;
  end
end)");
    comandos << QStringLiteral(R"(execute block as
declare i integer = 1;
begin
  while (i <= %1) do
  begin
    insert into notas (id, acodempresa, tipo, modelo, documento, num_ecf, ccf, rz_id, cfop, astatus, dvenda, dentsaid,
                       acodcliente, anomecliente, valor_contabil, pedido_id)
    values (:i, '1', 'S', '37', mod(:i, 100000) + 1, mod(:i, 10) + 1, :i, mod(:i, 600) + 1, '5102',
            iif(mod(:i, 20) = 0, 'C', 'E'), dateadd(mod(:i, 365) day to timestamp '2026-01-01 08:00'),
            dateadd(mod(:i, 365) day to date '2026-01-01'), iif(mod(:i, 10) = 0, mod(:i, 500) + 1, null),
            'CONSUMIDOR ' || mod(:i, 500), 10 + mod(:i, 990), iif(mod(:i, 10) = 0, mod(:i, 2000) + 1, null));
    i = i + 1;
  end
end)")
                    .arg(Cupons);
    BancoBench::Executar(Banco, comandos);
}

using PesquisaTela::TResultado;

// The total of Valor is shown, not compared: the cursor reads no totals.
TResultado RodarTela(TfrmConAvanCupons& Tela) {
    const double total = PesquisaTela::Cronometrar(Tela);
    return PesquisaTela::Resultado(total, PesquisaTela::Linhas(Tela.cdsDados, "ID", "DOCUMENTO"), nullptr,
                                   Tela.edtTotalValor->text());
}

TResultado RodarCursor(Firebird::IAttachment* Anexo, const QString& Sql) {
    const fbc::TLeituraPadrao l = fbc::LerComPadrao(Anexo, Sql.toLatin1(), QString(), "ID", "DOCUMENTO", false);
    return PesquisaTela::Resultado(l.Segundos, l.Linhas);
}

}  // namespace bench_con_cupons_impl

int main(int argc, char** argv) {
    using namespace bench_con_cupons_impl;
    TBancadaTela bancada(argc, argv);
    const QStringList& args = bancada.Args();
    const int cupons = bancada.Argumento("--coupons", 200000);
    const int rodadas = bancada.Argumento("--rounds", 5);
    if (!bancada.Preparar("cupons.fdb", [&](const QString& Banco) { Povoar(Banco, cupons); })) return 2;
    const TConfigBench config;
    int resultado = 1;
    {
        TFormPtr<TfrmConAvanCupons> tela(TForm::Create<TfrmConAvanCupons>());
        tela->resize(1200, 700);
        tela->show();
        // The whole year, both statuses ticked, the newest first.
        tela->fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 1, 1)));
        tela->fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
        for (int i = 0; i < tela->clbStatus->count(); ++i) tela->clbStatus->item(i)->setCheckState(Qt::Checked);
        QApplication::processEvents();
        const TResultado amostra = RodarTela(*tela);
        const QString sql = tela->SQLPesquisa();
        if (args.contains(QStringLiteral("--sql"))) std::printf("%s\n", qPrintable(sql));
        RodarCursor(bancada.Anexo(), sql);  // once before the rounds as well, as the screen was searched once
        std::printf("coupons: %d, rows found: %d, total of Valor: %s\n\n", cupons, amostra.Linhas,
                    qPrintable(amostra.Totais));
        const bool ok = BancadaTela::Comparar(
            "search: the coupon query with its status names and joins against the client library's cursor", "screen",
            [&] { return RodarTela(*tela); }, "cursor", [&] { return RodarCursor(bancada.Anexo(), sql); }, rodadas,
            "target >= 0.33: the screen within 3x of the raw query");
        resultado = ok ? 0 : 1;
    }
    return resultado;
}
