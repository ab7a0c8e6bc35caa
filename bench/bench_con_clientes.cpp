// The customer query on 100 000 customers (--customers), each with a seller,
// every tenth with a blocked account. The screen's own path
// (TfrmConAvanClientes: the conditions built and bound, the result with its
// three joins and descriptive columns read to its last row, then its count
// query) against the same two statements through the client library's
// cursor. The search is by name prefix "CLIENTE 1", about a ninth of the
// customers. Both sides' rows (code, name) and the count are compared, sorted.
// Target: the screen within 3x of the raw queries (ratio >= 0.33).
// Then the first rows alone: the screen until the grid has painted its first
// packet (the count follows off the clock, as the user sees the rows before
// it) against the cursor's first fetch of as many rows; target <= 1.5x and
// <= 0.3 s. Each of those rounds starts with the screen's previous result
// released, off the clock (see SemResultado). The indexes' statistics are
// recomputed after filling, as a restored database has them.
#include <dmConAvanClientesModel.h>
#include <fmConAvanClientes.h>

#include <CustomEdit.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <fbapi.h>

#include "BancadaTela.h"
#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "PesquisaTela.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace bench_con_clientes_impl {

namespace fbc = ClienteFirebird;

const char* const Procura = "CLIENTE 1";

void Povoar(const QString& Banco, int Clientes) {
    QStringList comandos;
    comandos << QStringLiteral(R"(execute block as
declare i integer = 1;
begin
  while (i <= 20) do
  begin
    insert into vendedores (acodvendedor, anome) values (:i, 'VENDEDOR ' || :i);
    i = i + 1;
  end
  i = 1;
  while (i <= %1) do
  begin
    insert into cliente (acodcliente, acodempresa, anome, aapelido, atipo, acpf, tipo_cadastro, ind_ie, crt,
                         aendereco, nnumero, abairro, acidade, auf, acep, dcadastro, ddataultimacompra,
                         nvalorultcompra, vendedor_id, linativo, bloqueado, classe_abc, observacoes)
    values (:i, '1', 'CLIENTE ' || :i, 'APELIDO ' || :i, 'F', lpad(:i, 11, '0'), 'N', '9', '1',
            'RUA ' || mod(:i, 500), mod(:i, 1000), 'BAIRRO ' || mod(:i, 50), 'CIDADE ' || mod(:i, 30), 'SP',
            '13015001', dateadd(-mod(:i, 3000) day to date '2026-12-13'),
            dateadd(-mod(:i, 365) day to date '2026-12-13'), 10 + mod(:i, 900), mod(:i, 20) + 1, 'F', 'F', 'A',
            'CLIENTE DESDE ' || mod(:i, 30));
    if (mod(:i, 10) = 0) then
      insert into contas (id, nome, cliente_id, bloqueada, motivo) values (:i, 'CONTA ' || :i, :i, 'T', 'ATRASO');
    i = i + 1;
  end
end)")
                    .arg(Clientes);
    comandos << BancoBench::Estatisticas({QStringLiteral("CLIENTE"), QStringLiteral("VENDEDORES"),
                                          QStringLiteral("CONTAS")});
    BancoBench::Executar(Banco, comandos);
}

using PesquisaTela::TResultado;

TResultado RodarTela(TfrmConAvanClientes& Tela) {
    TDataSet& d = Tela.Model().GetDados();
    QElapsedTimer t;
    t.start();
    Tela.btnPesquisarClick();
    d.Last();  // every row, as the cursor side reads them
    QApplication::processEvents();
    const double total = Comparacao::Segundos(t);
    return PesquisaTela::Resultado(total, PesquisaTela::Linhas(d, "codigo", "nome"), "qtd",
                                   Tela.edtQtdRegistros->text());
}

TResultado RodarCursor(Firebird::IAttachment* Anexo, const QString& Qtde, const QString& Sql) {
    const QString padrao = QString::fromLatin1(Procura) + u'%';
    const fbc::TLeituraPadrao totais = fbc::LerComPadrao(Anexo, Qtde.toLatin1(), padrao, "QTD", "QTD", false);
    return PesquisaTela::ResultadoContado(totais,
                                          fbc::LerComPadrao(Anexo, Sql.toLatin1(), padrao, "CODIGO", "NOME", false));
}

// The screen keeps its result's cursor open for the rows the user scrolls to
// next, and with it the engine's sort of every match, which fills the
// engine's memory for temporary space: a sort run beside it spills to
// temporary files and faults in no fresh memory (about 65 MB, some 16 000
// page faults on 100 000 customers), so whichever side ran beside it got the
// cheaper sort. Both sides start with nothing held, as a first search does.
void SemResultado(TfrmConAvanClientes& Tela) { Tela.Model().GetDados().Close(); }

TResultado PrimeirasTela(TfrmConAvanClientes& Tela) {
    SemResultado(Tela);
    const double total = PesquisaTela::Cronometrar(Tela);
    return PesquisaTela::Resultado(total, PesquisaTela::LinhasDaGrade(Tela.Model().GetDados(), "codigo", "nome"));
}

TResultado PrimeirasCursor(TfrmConAvanClientes& Tela, Firebird::IAttachment* Anexo, const QString& Sql, int Linhas) {
    SemResultado(Tela);
    const QString padrao = QString::fromLatin1(Procura) + u'%';
    const fbc::TLeituraPadrao l = fbc::LerComPadrao(Anexo, Sql.toLatin1(), padrao, "CODIGO", "NOME", false, Linhas);
    return PesquisaTela::Resultado(l.Segundos, l.Linhas);
}

// The client library takes positional parameters.
QString Posicional(QString Sql) { return Sql.replace(QStringLiteral(":busca"), QStringLiteral("?")); }

}  // namespace bench_con_clientes_impl

int main(int argc, char** argv) {
    using namespace bench_con_clientes_impl;
    TBancadaTela bancada(argc, argv);
    const QStringList& args = bancada.Args();
    const int clientes = bancada.Argumento("--customers", 100000);
    const int rodadas = bancada.Argumento("--rounds", 5);
    if (!bancada.Preparar("clientes.fdb", [&](const QString& Banco) { Povoar(Banco, clientes); })) return 2;
    const TConfigBench config;
    int resultado = 1;
    {
        TFormPtr<TfrmConAvanClientes> tela(TForm::Create<TfrmConAvanClientes>());
        tela->resize(1200, 700);
        tela->show();
        tela->edtProcura->setText(QLatin1String(Procura));
        QApplication::processEvents();
        const TResultado amostra = RodarTela(*tela);
        const QString sql = Posicional(tela->Model().SQL());
        const QString qtde = Posicional(tela->Model().qryQtde.SQL().Text());
        if (args.contains(QStringLiteral("--sql"))) std::printf("%s\n\n%s\n", qPrintable(qtde), qPrintable(sql));
        RodarCursor(bancada.Anexo(), qtde, sql);  // once before the rounds as well, as the screen was searched once
        std::printf("customers: %d, rows listed: %d, counted: %s\n\n", clientes, amostra.Linhas, qPrintable(amostra.Totais));
        const bool ok = BancadaTela::Comparar(
            "search: the customer query with its count against the client library's cursor", "screen",
            [&] { return RodarTela(*tela); }, "cursor", [&] { return RodarCursor(bancada.Anexo(), qtde, sql); }, rodadas,
            "target >= 0.33: the screen within 3x of the raw queries");
        const int primeiras = PrimeirasTela(*tela).Linhas;
        std::printf("first rows on screen: %d\n\n", primeiras);
        PrimeirasCursor(*tela, bancada.Anexo(), sql, primeiras);  // prepared once, as the screen's is cached
        PesquisaTela::ZerarPinturas();
        const bool primeirasOk = BancadaTela::Comparar(
            "first rows: the customer query's first packet on screen against the cursor's first fetch", "cursor",
            [&] { return PrimeirasCursor(*tela, bancada.Anexo(), sql, primeiras); }, "screen", [&] { return PrimeirasTela(*tela); },
            rodadas, "target <= 1.5 and the screen within 0.3 s: the screen's first rows against the cursor's");
        PesquisaTela::MostrarPinturas();
        resultado = ok && primeirasOk ? 0 : 1;
    }
    return resultado;
}
