// The fiscal-document console on 200 000 notes (--notes) of the company, a
// tenth of them cancelled, every fifth in an invoice, a few in two. The
// screen's own path (TfrmConNotasFiscais: the conditions built, the totals
// query opened, then the result with its nine joins and descriptive columns
// read to its last row, and the totals query) against the same two
// statements through the client library's cursor keeping the rows. Both
// sides' rows (id, number) and the totals' count are compared, sorted.
// Target: the console within 3x of the raw queries (ratio >= 0.33).
// Then the first rows alone: "Pesquisar" until the grid has painted its
// first packet (the totals follow off the clock, as the user sees the rows
// before them) against the cursor's first fetch of as many rows on its
// statement kept prepared; each side starts with the console's previous
// result released. Target <= 1.5x and <= 0.3 s.
#include <fmConNotasFiscais.h>

#include <CustomEdit.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <fbapi.h>
#include <uCriteriaImpl.h>
#include <ztDBEdits.h>

#include "BancadaTela.h"
#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "PesquisaTela.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace bench_con_notas_fiscais_impl {

namespace fbc = ClienteFirebird;

void Povoar(const QString& Banco, int Notas) {
    QStringList comandos;
    comandos << QStringLiteral("insert into estacoes (id, acodempresa, nome_desc) values (1, '1', 'CAIXA 01')");
    comandos << QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')");
    // A note in two invoices, as the old program allowed; the plain index keeps the join's access path.
    comandos << QStringLiteral("alter table faturas_items drop constraint UNQ_FATURAS_ITEMS_NOTA");
    comandos << QStringLiteral("create index IX_FATURAS_ITEMS_NOTA on faturas_items (nota_id)");
    BancoBench::Executar(Banco, comandos);
    comandos.clear();
    comandos << QStringLiteral(R"(execute block as
declare i integer = 1;
begin
  while (i <= %1) do
  begin
    insert into notas (id, acodempresa, tipo, tipo_nota_id, modelo, especie, serie, documento, sestacao, astatus,
                       emitida, fin_nfe, dvenda, dentsaid, acodcliente, anomecliente, acgc, cfop, valor_contabil,
                       nvalordesc, ntotdescit, valor_frete, valor_ipi, base_icms_normal, vr_icms_normal,
                       chave_acesso, num_protocolo, aobservacao)
    values (:i, '1', 'S', 1, iif(mod(:i, 4) = 0, '65', '55'), 'N', '001', :i, 1, iif(mod(:i, 10) = 0, 'C', 'E'),
            'T', '1', dateadd(-mod(:i, 365) day to timestamp '2026-12-13 10:00:00'),
            dateadd(-mod(:i, 365) day to timestamp '2026-12-13 10:00:00'), mod(:i, 2000) + 1,
            'CLIENTE ' || mod(:i, 2000), '52998224725', '5102', 100 + mod(:i, 900), 0, mod(:i, 7), 0, 0,
            100 + mod(:i, 900), 18, lpad(:i, 44, '3'), '1352600' || lpad(:i, 8, '0'),
            'PEDIDO ' || :i || ascii_char(13) || ascii_char(10) || 'ENTREGAR NO PERIODO DA MANHA');
    if (mod(:i, 5) = 0) then
    begin
      insert into faturas (id, status, tipofatura, acodempresa) values (:i, 'A', 'R', '1');
      insert into faturas_items (fatura_id, nota_id, tipo) values (:i, :i, 'N');
      if (mod(:i, 1000) = 0) then
        insert into faturas_items (fatura_id, nota_id, tipo) values (:i - 5, :i, 'N');
    end
    i = i + 1;
  end
end)")
                    .arg(Notas);
    BancoBench::Executar(Banco, comandos);
}

using PesquisaTela::TResultado;

TResultado RodarTela(TfrmConNotasFiscais& Tela) {
    const double total = PesquisaTela::CronometrarTudo(Tela, Tela.cdsDados);
    return PesquisaTela::Resultado(total, PesquisaTela::Linhas(Tela.cdsDados, "ID", "DOCUMENTO"), "qtd",
                                   Tela.edtQtdeRegistros->Text());
}

// Both first-rows sides start with nothing held, as a first search does.
void SemResultado(TfrmConNotasFiscais& Tela) { Tela.cdsDados.Close(); }

TResultado PrimeirasTela(TfrmConNotasFiscais& Tela) {
    SemResultado(Tela);
    const double total = PesquisaTela::Cronometrar(Tela);
    return PesquisaTela::Resultado(total, PesquisaTela::LinhasDaGrade(Tela.cdsDados, "ID", "DOCUMENTO"));
}

TResultado PrimeirasCursor(TfrmConNotasFiscais& Tela, Firebird::IAttachment* Anexo, const QString& Sql, int Linhas) {
    SemResultado(Tela);
    const fbc::TLeituraPadrao l = fbc::LerComPadrao(Anexo, Sql.toLatin1(), QString(), "ID", "DOCUMENTO", false, Linhas);
    return PesquisaTela::Resultado(l.Segundos, l.Linhas);
}

TResultado RodarCursor(Firebird::IAttachment* Anexo, const QString& Soma, const QString& Sql) {
    const fbc::TLeituraPadrao totais = fbc::LerComPadrao(Anexo, Soma.toLatin1(), QString(), "QTD", "QTD", false);
    return PesquisaTela::ResultadoContado(
        totais, fbc::LerComPadrao(Anexo, Sql.toLatin1(), QString(), "ID", "DOCUMENTO", false));
}

}  // namespace bench_con_notas_fiscais_impl

int main(int argc, char** argv) {
    using namespace bench_con_notas_fiscais_impl;
    TBancadaTela bancada(argc, argv);
    const QStringList& args = bancada.Args();
    const int notas = bancada.Argumento("--notes", 200000);
    const int rodadas = bancada.Argumento("--rounds", 5);
    if (!bancada.Preparar("notas.fdb", [&](const QString& Banco) { Povoar(Banco, notas); })) return 2;
    RegistrarClassesCriteria();
    const TConfigBench config;
    int resultado = 1;
    {
        TFormPtr<TfrmConNotasFiscais> tela(TForm::Create<TfrmConNotasFiscais>());
        tela->resize(1200, 700);
        tela->show();
        // Every note of the company: no date, direction or status filter.
        for (QCheckBox* c : {tela->chkDataIni, tela->chkDataFin, tela->chkTipo, tela->chkStatus}) c->setChecked(false);
        QApplication::processEvents();
        const TResultado amostra = RodarTela(*tela);
        const QString sql = tela->qry_Pesquisa.SQL().Text();
        const QString soma = tela->qrySum.SQL().Text();
        if (args.contains(QStringLiteral("--sql"))) std::printf("%s\n\n%s\n", qPrintable(soma), qPrintable(sql));
        RodarCursor(bancada.Anexo(), soma, sql);  // once before the rounds as well, as the screen was searched once
        std::printf("notes: %d, rows listed: %d, notes counted: %s, accounting value: %s\n\n", notas, amostra.Linhas,
                    qPrintable(amostra.Totais), qPrintable(tela->TextoTotal(QStringLiteral("VALOR_CONTABIL"))));
        const bool ok = BancadaTela::Comparar(
            "search: the console with its totals against the client library's cursor", "screen",
            [&] { return RodarTela(*tela); }, "cursor", [&] { return RodarCursor(bancada.Anexo(), soma, sql); }, rodadas,
            "target >= 0.33: the console within 3x of the raw queries");
        const int primeiras = PrimeirasTela(*tela).Linhas;
        std::printf("first rows on screen: %d\n\n", primeiras);
        PrimeirasCursor(*tela, bancada.Anexo(), sql, primeiras);  // prepared once, as the screen's is cached
        PesquisaTela::ZerarPinturas();
        const bool primeirasOk = BancadaTela::Comparar(
            "first rows: the console's first packet on screen against the cursor's first fetch", "cursor",
            [&] { return PrimeirasCursor(*tela, bancada.Anexo(), sql, primeiras); }, "screen",
            [&] { return PrimeirasTela(*tela); }, rodadas,
            "target <= 1.5 and the screen within 0.3 s: the screen's first rows against the cursor's");
        PesquisaTela::MostrarPinturas();
        resultado = ok && primeirasOk ? 0 : 1;
    }
    return resultado;
}
