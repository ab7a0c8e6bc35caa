// The product query screen on 100 000 products (--products): a description
// prefix (--prefix, default PARAFUSO: one product in twenty) with the
// ever-present active-product condition. The screen's own path
// (TfrmConProdutos: the conditions built with their bound value, the
// statement assembled, opened into the provider's packet and the client
// dataset, shown in the grid with the current product's stock per sector)
// against the same statement with the same bound value through the client
// library's cursor keeping the rows. Both sides' rows (code, description)
// are compared, sorted.
// Target: the screen's search within 3x of the cursor (ratio >= 0.33).
#include <fmConProdutos.h>

#include <CustomEdit.h>
#include <SysUtils.h>
#include <fbapi.h>

#include "BancadaTela.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "PesquisaTela.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace bench_con_produtos_impl {

namespace fbc = ClienteFirebird;

// Products of twenty first words, each with a row of stock, a group and a
// supplier; one in seven inactive.
void Povoar(const QString& Banco, int Produtos) {
    fb::ConnectParams cp;
    cp.database = Banco;
    cp.user = QStringLiteral("QUINDORA");
    auto att = fb::Attachment::Open(cp);
    auto tra = att->Start();
    att->ExecuteImmediate(*tra, QStringLiteral("update or insert into tabparam (acodempresa) values ('1') "
                                               "matching (acodempresa)"));
    att->ExecuteImmediate(*tra, QStringLiteral("insert into classes (acodclasse, adescricao) values (1, 'GERAL')"));
    att->ExecuteImmediate(*tra,
                          QStringLiteral("insert into setores_emp (id, nome, acodempresa) values (1, 'LOJA', '1')"));
    att->ExecuteImmediate(*tra, QStringLiteral(R"(execute block as
declare i integer = 1;
declare c varchar(14);
declare palavras varchar(200) = 'ALICATE BROCA   CABO    DISCO   ENXADA  FITA    GRAMPO  JOELHO  LIXA    MARTELO PARAFUSOPREGO   ROLO    SERRA   TINTA   TORNEIRAVALVULA ARRUELA BUCHA   CHAVE   ';
begin
  while (i <= %1) do
  begin
    c = lpad(:i, 6, '0');
    insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, alegendaaliquota,
                          aposicaoaliquota, lbalanco, linativo, lsainalistadeprecos, acodbarras, areferencia,
                          aclasse, nestoqatual, nprecovenda, nprecovendaliq, npreco_a, npreco_b, nipi_venda)
    values (:i, '1', :c, trim(substring(:palavras from mod(:i, 20) * 8 + 1 for 8)) || ' MODELO ' || :i, '1', 'F',
            '00', 'F', iif(mod(:i, 7) = 0, 'T', 'F'), 'T', '789' || :c, 'R-' || :c, 1, mod(:i, 50),
            10 + mod(:i, 90), 9.5, 9, 8, 0);
    insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values ('1', :c, 1, mod(:i, 50));
    i = i + 1;
  end
end)")
                                    .arg(Produtos));
    tra->Commit();
}

using BancadaTela::TResultado;

TResultado RodarTela(TfrmConProdutos& Tela, const QString& Prefixo) {
    Tela.cboCampo->setCurrentIndex(1);  // Descrição
    Tela.edtProcura->SetText(Prefixo);
    const double total = PesquisaTela::Cronometrar(Tela);
    // No detail look-up per row while the result is read back.
    return BancadaTela::Resultado(total, PesquisaTela::Linhas(Tela.cdsDados, "ACODPRODUTO", "ADESCRICAO"));
}

// The screen's statement, its ":procura" bound to the same pattern; every row kept, then read.
TResultado RodarCursor(const QString& Banco, const QString& Sql, const QString& Padrao) {
    const fbc::TLeituraPadrao l = fbc::LerComPadrao(Banco, fb::ConvertNamedParams(Sql).Text.toLatin1(), Padrao,
                                                    "ACODPRODUTO", "ADESCRICAO", true);
    return BancadaTela::Resultado(l.Segundos, l.Linhas);
}

}  // namespace bench_con_produtos_impl

int main(int argc, char** argv) {
    using namespace bench_con_produtos_impl;
    TBancadaTela bancada(argc, argv);
    const int produtos = bancada.Argumento("--products", 100000);
    const int rodadas = bancada.Argumento("--rounds", 5);
    const QString prefixo = bancada.Prefixo("PARAFUSO");
    if (!bancada.Preparar("produtos.fdb", [&](const QString& Banco) { Povoar(Banco, produtos); })) return 2;
    const QString& banco = bancada.Banco();
    int resultado = 1;
    {
        TFormPtr<TfrmConProdutos> tela(TForm::Create<TfrmConProdutos>());
        tela->resize(1200, 700);
        tela->show();
        QApplication::processEvents();
        const TResultado amostra = RodarTela(*tela, prefixo);
        const QString sql = tela->qry_Pesquisa.SQL().Text();
        std::printf("products: %d, prefix %s, rows found: %d\n\n", produtos, qPrintable(prefixo), amostra.Linhas);
        const QString padrao = prefixo + u'%';
        const bool ok = BancadaTela::Comparar(
            "search: the screen's path against the client library's cursor", "screen",
            [&] { return RodarTela(*tela, prefixo); }, "cursor", [&] { return RodarCursor(banco, sql, padrao); },
            rodadas, "target >= 0.33: the screen within 3x of the cursor");
        resultado = ok ? 0 : 1;
    }
    return resultado;
}
