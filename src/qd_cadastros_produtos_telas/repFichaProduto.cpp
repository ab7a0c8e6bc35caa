#include "repFichaProduto.h"

#include <DB.h>
#include <Dinheiro.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <uUtilidadesImpressao.h>
#include <uVarConst.h>

#include <QFont>

#include <memory>

namespace repFichaProduto_impl {

const QString Valor = QStringLiteral("###,##0.00");
const QString Fator = QStringLiteral("##0.000000");
const QString Quantidade = QStringLiteral("###,##0.###");

// A caption over its value, both in the card's small type.
void Campo(TQRBand* Banda, TDataSet& Dados, const char* Rotulo, const char* Campo, qreal Left, qreal Top,
           qreal Width) {
    Banda->AddLabel(QString::fromUtf8(Rotulo), Left, Top, Width)->Font = FonteRelatorio(9, true);
    TQRDBText* t = Banda->AddDBText(Dados, QString::fromLatin1(Campo), Left, Top + 12, Width);
    t->Font = FonteRelatorio(10);
    // A memo's text, not its "(memo)" marker; the first line fits the box.
    t->OnPrint = [&Dados, Campo](TQRCustomLabel&, QString& Valor) {
        const TField& f = Dados.FieldByName(QString::fromLatin1(Campo));
        if (f.DataType() == ftMemo) Valor = f.AsString().section(u'\n', 0, 0).trimmed();
    };
}

// "Rotulo" then the field, right-aligned in its box, with an optional suffix.
TQRDBText* Linha(TQRBand* Banda, TDataSet& Dados, const char* Rotulo, const char* Campo, qreal Left, qreal Top,
                 qreal LarguraRotulo, const QString& Mascara, const QString& Sufixo = QString()) {
    Banda->AddLabel(QString::fromUtf8(Rotulo), Left, Top, LarguraRotulo)->Font = FonteRelatorio(9);
    TQRDBText* t = Banda->AddDBText(Dados, QString::fromLatin1(Campo), Left + LarguraRotulo, Top, 70);
    t->Font = FonteRelatorio(9);
    t->Alignment = Qt::AlignRight;
    t->Mask = Mascara;
    if (!Sufixo.isEmpty()) Banda->AddLabel(Sufixo, Left + LarguraRotulo + 72, Top, 30)->Font = FonteRelatorio(9);
    return t;
}

TQRLabel* Rotulo(TQRBand* Banda, const QString& Texto, qreal Left, qreal Top, qreal Width) {
    TQRLabel* l = Banda->AddLabel(Texto, Left, Top, Width);
    l->Font = FonteRelatorio(10, true);
    return l;
}

}  // namespace repFichaProduto_impl

using namespace repFichaProduto_impl;

TqrFichaProduto::TqrFichaProduto() {
    UsarTransacaoRO(qryEstoque);
    UsarTransacaoRO(qryHistorico);
    // A product not found still prints the header and the footer.
    PrintIfEmpty = true;
    SetTitulo(QStringLiteral("FICHA DE PRODUTO"));
    CriarComponentes();
}

TqrFichaProduto::~TqrFichaProduto() {
    qryEstoque.SetTransaction(nullptr);
    qryHistorico.SetTransaction(nullptr);
}

void TqrFichaProduto::CriarComponentes() {
    qrbDetail = AddBand(rbDetail, 430, QStringLiteral("qrbDetail"));
    CriarDadosCadastrais();
    CriarCustos();
    CriarHistoricos();
}

void TqrFichaProduto::CriarDadosCadastrais() {
    const qreal largura = Page.WidthPx();
    TQRLabel* titulo = Rotulo(qrbDetail, QStringLiteral("DADOS CADASTRAIS DO PRODUTO"), 0, 0, largura);
    titulo->Alignment = Qt::AlignHCenter;
    qrbDetail->AddShape(qrsRectangle, 0, 16, largura, 414);
    const struct {
        const char* Rotulo;
        const char* Campo;
        qreal Left, Top, Width;
    } campos[] = {
        {"Código", "ACODPRODUTO", 4, 20, 90},           {"Descrição", "ADESCRICAO", 98, 20, 300},
        {"Código de Barras", "ACODBARRAS", 402, 20, 120}, {"Locação", "ALOCALIZACAO", 526, 20, 140},
        {"Unid.", "AUNIDADE", 670, 20, 44},              {"Tipo", "TIPOPRODUTO", 4, 48, 90},
        {"Referência", "AREFERENCIA", 98, 48, 220},      {"Marca", "MARCA", 322, 48, 130},
        {"Classe", "DESC_CLASSE", 456, 48, 130},         {"Sub Classe", "DESC_SUBCLASSE", 590, 48, 124},
        {"Fornecedor", "ARAZAOSOCIAL", 4, 76, 300},      {"Observação", "AOBSERVACAO", 308, 76, 340},
        {"Emb.", "AEMBALAGEM", 652, 76, 62},
    };
    for (const auto& c : campos) Campo(qrbDetail, qryDados, c.Rotulo, c.Campo, c.Left, c.Top, c.Width);
    qrbDetail->AddShape(qrsHorLine, 0, 104, largura, 1);
}

void TqrFichaProduto::CriarCustos() {
    Rotulo(qrbDetail, QStringLiteral("CUSTOS E IMPOSTOS & ESTOQUES - COMPRA"), 4, 108, 360);
    Rotulo(qrbDetail, QStringLiteral("CUSTOS E IMPOSTOS - VENDA"), 370, 108, 200);
    const QString pct = QStringLiteral("%");
    const struct {
        const char* Rotulo;
        const char* Campo;
        const QString* Mascara;
        bool Unidade;
    } compra[] = {{"Preço de Compra:", "NPRECOCOMPRA", &Valor, false}, {"Pr NF Compra:", "NPRECOCOMPRA_NF", &Valor, false},
                  {"Estoque Minimo", "NESTOQUEMIN", &Quantidade, true}, {"Estoque Máximo", "NESTOQUEMAX", &Quantidade, true},
                  {"Ponto de Ressuprim.", "NPONTORESSUP", &Quantidade, true},
                  {"ESTOQUE TOTAL:", "NESTOQATUAL", &Quantidade, true}};
    qreal top = 126;
    for (const auto& l : compra) {
        TQRDBText* t = Linha(qrbDetail, qryDados, l.Rotulo, l.Campo, 4, top, 106, *l.Mascara);
        if (l.Unidade)
            t->OnPrint = [this](TQRCustomLabel&, QString& Texto) {
                Texto += u' ' + qryDados.FieldByName(QStringLiteral("AUNIDADE")).AsString();
            };
        top += 14;
    }
    Linha(qrbDetail, qryDados, "Preço de Custo:", "NPRECOCUSTO", 190, 126, 100, Valor);
    const struct {
        const char* Rotulo;
        const char* Campo;
        const QString* Mascara;
    } custo[] = {{"ICMS:", "NICMSCOMPRA", &Valor},        {"IPI:", "NIPI", &Valor},
                 {"Frete:", "NFRETE", &Valor},            {"Desp. Acessórias:", "NDESPESASACESSORIAS", &Valor},
                 {"Seguro:", "NSEGURO", &Valor},          {"Redução ICMS:", "NFATORREDUCAO_COMPRA", &Fator}};
    top = 140;
    for (const auto& l : custo) {
        Linha(qrbDetail, qryDados, l.Rotulo, l.Campo, 190, top, 100, *l.Mascara, pct);
        top += 14;
    }
    // The sale column mixes the product's own rates with the company's.
    Linha(qrbDetail, qryDados, "Preço de Venda:", "NPRECOVENDA", 370, 126, 100, Valor);
    const struct {
        const char* Rotulo;
        const char* Campo;
        const QString* Mascara;
    } venda[] = {{"ICMS:", "NICMSVENDA", &Valor},    {"PIS:", "NPIS", &Valor},
                 {"COFINS:", "NCOFINS", &Valor},     {"IRPJ:", "NIRPJ", &Valor},
                 {"Contr Social:", "NCONTRSOCIAL", &Valor}, {"Desp Fixas:", "NCUSTOFIXO", &Valor},
                 {"Comissão:", "NCOMISVEND", &Valor}, {"Lucro:", "NLUCRO", &Valor},
                 {"Perda/Outros:", "NOUTROS", &Valor}, {"Redução ICMS:", "NFATORREDUCAO", &Fator},
                 {"Desconto:", "NDESCONTO", &Valor}};
    top = 140;
    for (const auto& l : venda) {
        Linha(qrbDetail, qryDados, l.Rotulo, l.Campo, 370, top, 100, *l.Mascara, pct);
        top += 14;
    }
    Rotulo(qrbDetail, QStringLiteral("Foto"), 580, 108, 130)->Alignment = Qt::AlignHCenter;
    TQRDBImage* foto = qrbDetail->AddDBImage(qryDados, QStringLiteral("GFOTOPRODUTO"), 580, 126, 130, 130);
    foto->Stretch = true;
    memEstoque = qrbDetail->AddMemo({}, 4, 270, 340, 156);
    memEstoque->Font = FonteRelatorio(9);
}

void TqrFichaProduto::CriarHistoricos() {
    const qreal largura = Page.WidthPx();
    qrbHistorico = qrbDetail->ChildBand();
    qrbHistorico->Height = 22;
    TQRLabel* titulo = Rotulo(qrbHistorico, QStringLiteral("HISTÓRICO DO PRODUTO"), 0, 2, largura);
    titulo->Alignment = Qt::AlignHCenter;
    TQRLabel* ultimas = qrbHistorico->AddLabel(QStringLiteral("(Últimas 12 Movimentações)"), 0, 2, largura - 4);
    ultimas->Alignment = Qt::AlignRight;
    ultimas->Font = FonteRelatorio(9);

    qrbHistoricos = qrbHistorico->ChildBand();
    qrbHistoricos->Height = 250;
    const qreal metade = largura / 2;
    qrbHistoricos->AddShape(qrsRectangle, 0, 0, largura, 250);
    qrbHistoricos->AddShape(qrsVertLine, metade, 0, 1, 250);
    const auto caixa = [&](qreal Left, const QString& Texto, TQRMemo*& Memo, TQRLabel*& Preco, TQRLabel*& Qtde,
                           const QString& RotuloQtde) {
        Rotulo(qrbHistoricos, Texto, Left + 4, 2, 200);
        TQRLabel* reais = qrbHistoricos->AddLabel(QStringLiteral("(Valores em reais)"), Left + 4, 2, metade - 8);
        reais->Alignment = Qt::AlignRight;
        reais->Font = FonteRelatorio(9);
        Memo = qrbHistoricos->AddMemo({}, Left + 4, 20, metade - 8, 190);
        Memo->Font = FonteRelatorio(9);
        Preco = qrbHistoricos->AddLabel(QStringLiteral("PREÇO MÉDIO:"), Left + 4, 214, metade - 8);
        Qtde = qrbHistoricos->AddLabel(RotuloQtde, Left + 4, 230, metade - 8);
        Preco->Font = Qtde->Font = FonteRelatorio(9, true);
        // The unit follows the mean; the bare caption stays as designed.
        Qtde->OnPrint = [this, RotuloQtde](TQRCustomLabel&, QString& Valor) {
            if (Valor != RotuloQtde) Valor += u' ' + qryDados.FieldByName(QStringLiteral("AUNIDADE")).AsString();
        };
    };
    caixa(0, QStringLiteral("HISTÓRICO DE COMPRAS"), memCompras, qrlPrecoMedioCompra, qrlQtdeMediaCompra,
          QStringLiteral("QT COMPRA MÉDIA:"));
    caixa(metade, QStringLiteral("HISTÓRICO DE VENDAS"), memVendas, qrlPrecoMedioVenda, qrlQtdeMediaVenda,
          QStringLiteral("QT VENDA MÉDIA:"));
}

void TqrFichaProduto::AbrirDados() {
    CarregarEstoque();
    const QString regular = TStatusDocFiscal::Regular(), extemporaneo = TStatusDocFiscal::RegularExtemporaneo();
    // Neither history joins the product registry: one row per company there
    // would repeat each note line once per company. Both are the notes of the
    // company the card is printed for, as its stock box is.
    CarregarHistorico(
        {QStringLiteral("select first 12 i.nqtde, i.npreco, n.dvenda, n.documento, n.anomecliente as anome"),
         QStringLiteral("from notas_items i"), QStringLiteral(" inner join notas n on (i.nota_id = n.id)"),
         QStringLiteral(" inner join tipos_nota tn on (n.tipo_nota_id = tn.id)"),
         QStringLiteral("where i.acodproduto = :acodproduto and n.acodempresa = :acodempresa"),
         QStringLiteral("and tn.atipo = '%1' and n.astatus in ('%2','%3') and i.astatus = 'E'")
             .arg(TTiposDocFiscal::Venda(), regular, extemporaneo),
         QStringLiteral("order by dvenda desc")},
        QStringLiteral("DVENDA"), QStringLiteral("ANOME"), QStringLiteral("CLIENTE"), memVendas, qrlPrecoMedioVenda,
        qrlQtdeMediaVenda, QStringLiteral("QT VENDA MÉDIA: "));
    CarregarHistorico(
        {QStringLiteral("select first 12 i.nqtde, i.npreco, n.dentsaid, n.documento, f.arazaosocial"),
         QStringLiteral("from notas_items i"), QStringLiteral(" inner join notas n on (i.nota_id = n.id)"),
         QStringLiteral(" inner join fornecedor f on (n.acodfornecedor = f.acodfornecedor)"),
         QStringLiteral(" inner join tipos_nota tn on (n.tipo_nota_id = tn.id)"),
         QStringLiteral("where i.acodproduto = :acodproduto and n.acodempresa = :acodempresa"),
         QStringLiteral("and n.astatus in ('%1','%2') and tn.atipo = '%3' and i.astatus = 'E'")
             .arg(regular, extemporaneo, TTiposDocFiscal::Compra()),
         QStringLiteral("order by dentsaid desc")},
        QStringLiteral("DENTSAID"), QStringLiteral("ARAZAOSOCIAL"), QStringLiteral("FORNECEDOR"), memCompras,
        qrlPrecoMedioCompra, qrlQtdeMediaCompra, QStringLiteral("QT COMPRA MÉDIA: "));

    qryDados.Close();
    qryDados.SQL().SetText(
        QStringList{QStringLiteral("select p.*, t.*, c.adescricao desc_classe, s.adescricao desc_subclasse, "
                                   "f.arazaosocial "),
                    QStringLiteral("from produtos p"),
                    QStringLiteral(" left join classes c on (p.aclasse = c.acodclasse)"),
                    QStringLiteral(" left join subclasses s on (p.asubclasse = s.acodsubclasse)"),
                    QStringLiteral(" left join fornecedor f on (p.icodforn = f.acodfornecedor)"),
                    QStringLiteral(" left join tabparam t on (p.acodempresa = t.acodempresa)"),
                    QStringLiteral("where p.acodproduto = :acodproduto and p.acodempresa = :acodempresa")}
            .join(u'\n'));
    qryDados.ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(EmpresaAtual ? EmpresaAtual->GetCodigo().toString()
                                                                               : QString());
    TqrGenHeader::AbrirDados();
}

void TqrFichaProduto::CarregarEstoque() {
    qryEstoque.Close();
    qryEstoque.SQL().SetText(
        QStringList{QStringLiteral("select e.acodempresa, e.id, s.sigla, e.nestoqatual, e.alocalizacao"),
                    QStringLiteral("from produtos_estoque e"),
                    QStringLiteral("  left join setores_emp s on (e.setor_id = s.id)"),
                    QStringLiteral("where (e.acodproduto = :acodproduto) and (e.acodempresa = :acodempresa)"),
                    QStringLiteral("order by s.nome")}
            .join(u'\n'));
    qryEstoque.ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    // The current company's stock: the card describes the product of the
    // company it is printed for (the old card always read company 1).
    qryEstoque.ParamByName(QStringLiteral("acodempresa"))
        .SetAsString(EmpresaAtual ? EmpresaAtual->GetCodigo().toString() : QString());
    qryEstoque.Open();
    QStringList linhas{Format(QStringLiteral("%-30.30s %10s"), {QStringLiteral("SETOR"), QStringLiteral("QUANT")})};
    for (qryEstoque.First(); !qryEstoque.Eof(); qryEstoque.Next())
        linhas << Format(QStringLiteral("%-30.30s %10g"),
                         {qryEstoque.FieldByName(QStringLiteral("SIGLA")).AsString(),
                          qryEstoque.FieldByName(QStringLiteral("NESTOQATUAL")).AsFloat()});
    qryEstoque.Close();
    memEstoque->Lines = linhas;
}

void TqrFichaProduto::CarregarHistorico(const QStringList& Sql, const QString& Data, const QString& Participante,
                                        const QString& TituloParticipante, TQRMemo* Memo, TQRLabel* PrecoMedio,
                                        TQRLabel* QtdeMedia, const QString& RotuloQtde) {
    PrecoMedio->Caption = QStringLiteral("PREÇO MÉDIO:");
    QtdeMedia->Caption = RotuloQtde.trimmed();
    qryHistorico.Close();
    qryHistorico.SQL().SetText(Sql.join(u'\n'));
    qryHistorico.ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    qryHistorico.ParamByName(QStringLiteral("acodempresa"))
        .SetAsString(EmpresaAtual ? EmpresaAtual->GetCodigo().toString() : QString());
    qryHistorico.Open();
    QStringList linhas{Format(QStringLiteral("%-8.8s %-9.9s %-25.25s %7s %9s"),
                              {QStringLiteral("DATA"), QStringLiteral("NF"), TituloParticipante, QStringLiteral("QTDE"),
                               QStringLiteral("PR UNIT")})};
    Currency somaPrecos;
    double somaQtdes = 0;
    int n = 0;
    for (qryHistorico.First(); !qryHistorico.Eof(); qryHistorico.Next()) {
        const Currency preco = qryHistorico.FieldByName(QStringLiteral("NPRECO")).AsCurrency();
        const double qtde = qryHistorico.FieldByName(QStringLiteral("NQTDE")).AsFloat();
        linhas << Format(QStringLiteral("%-8.8s %-9.9s %-25.25s %7g %9.2n"),
                         {FormatDateTime(QStringLiteral("dd/mm/yy"), qryHistorico.FieldByName(Data).AsDateTime()),
                          qryHistorico.FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
                          qryHistorico.FieldByName(Participante).AsString(), qtde, preco.ToDouble()});
        somaPrecos = somaPrecos + preco;
        somaQtdes += qtde;
        ++n;
    }
    qryHistorico.Close();
    Memo->Lines = linhas;
    if (n == 0) return;
    // The plain mean of the unit prices, not weighted by quantity.
    PrecoMedio->Caption = QStringLiteral("PREÇO MÉDIO: ") +
                          CurrToStrF(DividirPorTaxa(somaPrecos, n, TRegraDinheiro::MeioAcima), ffCurrency, 2);
    QtdeMedia->Caption = RotuloQtde + FloatToStrF(somaQtdes / n, ffNumber, 12, 2);
}

void TqrFichaProduto::Imprimir(const QString& CodProduto) {
    auto relatorio = std::make_unique<TqrFichaProduto>();
    relatorio->CodProduto = CodProduto;
    ExibirRelatorio(*relatorio);
}
