// The purchase suggestion search over 20 000 products with a year of sales
// (a note line per product and month), from "&Pesquisar" until the
// "Sugestões" page shows with every row's suggestion worked out — against
// the same work bare through the client wrapper: the scratch table emptied
// and refilled with the same insert, the same select fetched, and the daily
// consumption, forecast and suggestion computed per row in plain C++.
//
// Both sides' outputs (code, outputs and suggestion of every row) are
// compared each round. Figures: the ratio of the bare time over ours (above
// 1: ours is faster). No target is set; the bench shows what the dataset
// layer and the screen cost over the statements themselves.
#include <fmDlgFerramentaCalcSugestaoCompra.h>
#include <dmFerramentaCalcSugestaoCompraModel.h>

#include <DBClient.h>
#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <frPeriodo.h>
#include <uCriteriaImpl.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <memory>

namespace bench_sugestao_compra_impl {

namespace fbc = ClienteFirebird;
using BancoBench::Executar;

// Company "1", Produtos products "000001" … with a stock row in the sales
// sector, a minimum and stock that vary, and one sale note per month of
// 2026 carrying a line of every product.
void Povoar(const QString& Banco, int Produtos) {
    Executar(Banco,
             {QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc) values ('1', 'LOJA UM "
                             "LTDA', 'LOJA UM', '12345678000195')"),
              QStringLiteral("insert into tipos_nota (id, adescricao, atipo) values (1, 'VENDA', '01')"),
              QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                             "insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, aunidade, "
                             "alegendaaliquota, aposicaoaliquota, lbalanco, linativo, nestoqatual, nestoqreserv, "
                             "nestoquemin) values (:i, '1', lpad(:i, 6, '0'), 'PRODUTO ' || :i, '1', 'UN', 'F', '00', "
                             "'F', 'F', mod(:i, 50), 0, mod(:i, 7)); "
                             "insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values "
                             "('1', lpad(:i, 6, '0'), 1, mod(:i, 50)); i = i + 1; end end")
                  .arg(Produtos),
              QStringLiteral("execute block as declare m integer = 1; declare i integer; begin while (m <= 12) do "
                             "begin insert into notas (id, tipo, acodempresa, tipo_nota_id, astatus, dvenda, "
                             "documento) values (:m, 'S', '1', 1, 'E', dateadd(:m - 1 month to date '2026-01-15'), "
                             ":m); i = 1; while (i <= %1) do begin insert into notas_items (id, nota_id, acodproduto, "
                             "acodempresa, astatus, nqtde, npreco) values (:m * 1000000 + :i, :m, lpad(:i, 6, '0'), "
                             "'1', 'E', 1 + mod(:i * :m, 17), 10); i = i + 1; end m = m + 1; end end")
                  .arg(Produtos)});
}

// A row as both sides print it.
QString Linha(const QString& Codigo, double Saidas, double Sugerida) {
    return Codigo.trimmed() + u'|' + QString::number(Saidas) + u'|' + QString::number(Sugerida);
}

Comparacao::TRodada Nossa(TfrmDlgFerramentaCalcSugestaoCompra& Tela) {
    QElapsedTimer relogio;
    relogio.start();
    Tela.btnPesquisarClick();
    QApplication::processEvents();
    QStringList linhas;
    TClientDataSet& d = Tela.Model().GetDados();
    d.DisableControls();
    for (d.First(); !d.Eof(); d.Next())
        linhas << Linha(d.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(),
                        d.FieldByName(QStringLiteral("QTDE")).AsFloat(),
                        d.FieldByName(QStringLiteral("nQtdeSugerida")).AsFloat());
    d.First();
    d.EnableControls();
    const double segundos = Comparacao::Segundos(relogio);
    if (Tela.pgcSugestaoCompras->currentWidget() != Tela.tbsResultados) linhas << QStringLiteral("<page>");
    return {segundos, Comparacao::Resumo(linhas.join(u'\n').toUtf8())};
}

double Arredondar(int Casas, double Valor) {
    const double escala = std::pow(10.0, Casas);
    return std::trunc(Valor * escala + 0.5 + 1e-9) / escala;
}

Comparacao::TRodada Bare(fb::Attachment& Att, const QString& Select, int Dias) {
    QElapsedTimer relogio;
    relogio.start();
    auto tra = Att.Start(fb::TransactionParams::Parse(QStringLiteral("read_committed,rec_version,nowait")));
    Att.Prepare(*tra, QStringLiteral("delete from tbl_tmp_qtde_prod"))->Execute(*tra, {});
    Att.Prepare(*tra,
                QStringLiteral("insert into tbl_tmp_qtde_prod (acodproduto, qtde) select acodproduto, sum(qtde) qtde "
                               "from (select i.produto_id acodproduto, sum(cast(i.qtde as double precision)) qtde "
                               "from pedidos p inner join itemspedido i on (i.pedido_id = p.id) where p.dataemissao "
                               "between :dt_ini and :dt_fin and p.status in ('P') and p.tipo in ('P','V','T') and "
                               "i.status = 'E' and p.acodempresa = :empresa group by i.produto_id union all select "
                               "i.acodproduto, sum(i.nqtde) qtde from notas n inner join notas_items i on (i.nota_id "
                               "= n.id) inner join tipos_nota t on (n.tipo_nota_id = t.id) where (n.dvenda between "
                               ":dt_ini and :dt_fin) and t.atipo in ('01','05') and i.acodempresa = :empresa and "
                               "n.astatus in ('E','T') and i.astatus = 'E' group by i.acodproduto) group by 1"))
        ->Execute(*tra, {{QStringLiteral("dt_ini"), QVariant::fromValue(EncodeDate(2026, 1, 1))},
                         {QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(EncodeDate(2026, 12, 31)))},
                         {QStringLiteral("empresa"), QStringLiteral("1")}});
    auto st = Att.Prepare(*tra, Select);
    auto cur = st->Open(*tra, {{QStringLiteral("empresa"), QStringLiteral("1")}});
    // Columns of the select: 1 code, 2 outputs, 9 minimum, 28 sales-sector stock, 30 days.
    QStringList linhas;
    fb::Row l;
    while (cur->Fetch(l)) {
        const double saidas = VarToFloat(l[2]);
        const double consumo = Arredondar(2, saidas / Dias);
        const double previsao = Arredondar(0, l[30].toInt() * consumo);
        linhas << Linha(l[1].toString(), saidas, std::max(0.0, VarToFloat(l[9]) + previsao - VarToFloat(l[28])));
    }
    tra->Commit();
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(linhas.join(u'\n').toUtf8())};
}

}  // namespace bench_sugestao_compra_impl

int main(int argc, char** argv) {
    using namespace bench_sugestao_compra_impl;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 7));
    const int produtos = int(Comparacao::Argumento(app.arguments(), "--products", 20000));

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("sugestao.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    Povoar(banco, produtos);

    TEstacaoBench estacao(pasta.path(), banco);
    RegistrarClassesCriteria();
    auto bare = fb::Attachment::Open(BancoBench::Conexao(banco));
    const TConfigBench config;
    QDir::setCurrent(pasta.path());  // the grid's layout file

    TFormPtr<TfrmDlgFerramentaCalcSugestaoCompra> tela(TForm::Create<TfrmDlgFerramentaCalcSugestaoCompra>());
    tela->resize(1200, 720);
    tela->show();
    tela->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 1, 1)));
    tela->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    tela->btnPesquisarClick();  // the statement the bare side runs, and warm caches for both
    const QString select = tela->Model().SQL();
    std::printf("rows: %d\n", tela->Model().GetDados().RecordCount());
    const bool ok = Comparacao::Comparar(
        "suggestion search of 20 000 products x a year of sales until the Sugestões page shows",
        {"ours", [&] { return Nossa(*tela); }}, {"bare", [&] { return Bare(*bare, select, 365); }}, rodadas,
        "no target: ours against the same statements and arithmetic bare");
    return ok ? 0 : 1;
}
