#include "repPedidoCompra.h"

#include "uCompras.h"

#include <Dinheiro.h>
#include <repFolhaFormulario.h>
#include <Math.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigImpressoras.h>
#include <dmEmpresas.h>
#include <uUtilidadesImpressao.h>
#include <ztFunc.h>

#include <QFileInfo>
#include <QFont>

#include <memory>

namespace repPedidoCompra_impl {

constexpr qreal Largura = 718;
constexpr qreal Linha = 15;


QString Moeda(::Currency Valor) { return FormatCurr(QStringLiteral("###,##0.00"), Valor); }

QString DescricaoStatus(const QString& S) {
    if (S == QLatin1String("A")) return QStringLiteral("Aberto");
    if (S == QLatin1String("B")) return QStringLiteral("Baixado");
    if (S == QLatin1String("G")) return uCompras::Tx("Ag. Aprovação");
    if (S == QLatin1String("P")) return QStringLiteral("Pendente");
    if (S == QLatin1String("C")) return QStringLiteral("Cancelado");
    return {};
}

QString DescricaoStatusAtend(const QString& S) {
    if (S == QLatin1String("A")) return QStringLiteral("Aberto");
    if (S == QLatin1String("P")) return QStringLiteral("Parcialmente Atendido");
    if (S == QLatin1String("T")) return QStringLiteral("Totalmente Atendido");
    return {};
}

QString DescricaoFrete(const QString& T) {
    if (T == QLatin1String("0")) return QStringLiteral("Emitente");
    if (T == QLatin1String("1")) return uCompras::Tx("Destinatário");
    if (T == QLatin1String("2")) return QStringLiteral("Terceiros");
    if (T == QLatin1String("9")) return QStringLiteral("Sem frete");
    return {};
}

}  // namespace repPedidoCompra_impl

TqrPedidoCompra::TqrPedidoCompra() {
    UsarTransacaoRO(qryItens);
    qryItens.SQL().SetText(
        QStringLiteral("select i.*, p.adescricao, p.dultimacompra, p.aunidade, P.AREFERENCIA, p.marca, p.acodbarras\n"
                       "from itemspedido i\n"
                       "inner join pedidos pe on (pe.id = i.pedido_id)\n"
                       "inner join produtos p on (p.acodproduto = i.produto_id and p.acodempresa = pe.acodempresa)\n"
                       "where i.pedido_id = :ID"));
    CriarComponentes();
}

TqrPedidoCompra::~TqrPedidoCompra() {
    qryItens.Close();
    qryItens.SetTransaction(nullptr);
}

void TqrPedidoCompra::Definir(const char* Nome, const QString& Valor) {
    if (TQRLabel* l = FValores.value(QLatin1String(Nome))) l->Caption = Valor;
}

void TqrPedidoCompra::CriarComponentes() {
    using namespace repPedidoCompra_impl;
    qrbPedido = AddBand(rbDetail, 10, QStringLiteral("qrbPedido"));
    qrbPedido->BeforePrint = [this](TQRBand&, bool&) { PreencherPedido(); };
    TQRBand& d = *qrbPedido;
    TFolhaFormulario folha(d, FValores, Largura, Linha);
    const auto titulo = [&folha](const char* Texto) { folha.Titulo(uCompras::Tx(Texto)); };
    const auto linha = [&folha](std::initializer_list<TFolhaFormulario::TCampo> Campos) { folha.Linha(Campos); };
    titulo("Informações do Pedido");
    linha({{"NUMERO", "Número", 0, 110, 150}, {"DATAEMISSAO", "Data de Emissão", 330, 450, 130}});
    FValores.value(QStringLiteral("NUMERO"))->Font = FonteRelatorio(10, true);
    linha({{"DESCR_STATUS", "Status do Pedido", 0, 110, 150},
           {"DESCR_STATUS_ATEND", "Status do Atendimento", 330, 480, 200}});
    linha({{"OBSERVACAO", "Observações", 0, 110, 608}});
    titulo("Informações do Fornecedor");
    linha({{"FORNECEDOR", "Razão Social", 0, 110, 608}});
    linha({{"ENDERECO_FORN", "Endereço", 0, 110, 608}});
    linha({{"FONE_FORN", "Fone", 0, 110, 150}, {"CNPJ_FORN", "CNPJ:", 280, 330, 150}, {"IE_FORN", "IE", 500, 530, 188}});
    linha({{"CONTATO", "Vendedor(a)", 0, 110, 300}});
    titulo("Informações da Transportadora");
    linha({{"TRANSPORTADORA", "Razão Social", 0, 110, 608}});
    linha({{"TIPO_FRETE", "Tipo Frete", 0, 110, 150}, {"VR_FRETE", "Valor Frete", 280, 370, 100},
           {"CNPJ_TRANSP", "Cnpj", 500, 540, 178}});
    linha({{"PESO_BRUTO", "Peso Bruto", 0, 110, 100}, {"PESO_LIQ", "Peso Líquido", 280, 370, 100},
           {"FONE_TRANSP", "Fone", 500, 540, 178}});
    linha({{"ENTREGA", "Previsão de Entrega", 0, 150, 400}});
    titulo("Informações dos Itens");
    const struct {
        const char* Texto;
        qreal Left, Width;
    } colunas[] = {{"Item", 0, 300},        {"Quant.", 300, 60},   {"UN", 364, 34},    {"Vr Unit.", 400, 80},
                   {"% Desc", 482, 50},     {"% IPI", 534, 50},    {"Sub Total", 586, 64}, {"Total", 652, 66}};
    for (const auto& c : colunas) {
        TQRLabel* l = RotuloFormulario(d, uCompras::Tx(c.Texto), c.Left, folha.Y, c.Width, true);
        if (c.Left >= 300) l->Alignment = Qt::AlignRight;
    }
    folha.Y += Linha;
    d.Height = folha.Y + 2;

    qrbItens = AddSubDetail(QStringLiteral("qrbItens"), qryItens);
    qrbItens->Height = 2 * Linha + 4;
    qrbItens->BeforePrint = [this](TQRBand&, bool&) { PreencherItem(); };
    for (const auto& c : colunas) {
        const QString nome = QStringLiteral("ITEM_") + uCompras::Tx(c.Texto);
        TQRLabel* l = RotuloFormulario(*qrbItens, QString(), c.Left, 1, c.Width, c.Left == 0);
        if (c.Left >= 300) l->Alignment = Qt::AlignRight;
        FValores.insert(nome, l);
    }
    FValores.insert(QStringLiteral("ITEM_ADICIONAL"), RotuloFormulario(*qrbItens, QString(), 10, Linha + 1, 700));

    qrbResumo = AddBand(rbSummary, 0, QStringLiteral("qrbResumo"));
    qrbResumo->BeforePrint = [this](TQRBand&, bool&) { PreencherResumo(); };
    qreal r = 4;
    qrbResumo->AddShape(qrsHorLine, 0, r, Largura, 1);
    r += 4;
    for (const auto& [nome, sinal, rotulo] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
             {"VALOR_BRUTO", "", "Valor Bruto"},
             {"DESCONTO", "(-)", "Desconto"},
             {"VALOR_IPI", "(+)", "Valor IPI"},
             {"VALOR_TOTAL", "(=)", "Valor Total"}}) {
        RotuloFormulario(*qrbResumo, uCompras::Tx(sinal), 470, r, 30, true);
        RotuloFormulario(*qrbResumo, uCompras::Tx(rotulo), 500, r, 100, true);
        TQRLabel* valor = RotuloFormulario(*qrbResumo, QString(), 600, r, 118, QLatin1String(nome) != QLatin1String("DESCONTO") &&
                                                                          QLatin1String(nome) != QLatin1String("VALOR_IPI"));
        valor->Alignment = Qt::AlignRight;
        FValores.insert(QLatin1String(nome), valor);
        r += Linha;
    }
    r += 30;
    for (const auto& [left, texto] : std::initializer_list<std::pair<qreal, const char*>>{
             {0, "Autorizo a Compra dos Itens Acima"}, {250, "Solicitante"}, {490, "Atendido/Recebido por"}}) {
        qrbResumo->AddShape(qrsHorLine, left, r, 220, 1);
        RotuloFormulario(*qrbResumo, uCompras::Tx(texto), left, r + 3, 220);
    }
    qrbResumo->Height = r + Linha + 8;

    qrbCondicoesGerais = qrbResumo->ChildBand();
    qrbCondicoesGerais->Height = 2 * Linha + 6;
    RotuloFormulario(*qrbCondicoesGerais, uCompras::Tx("Condições Gerais"), 0, 2, Largura, true);
    TQRLabel* gerais = RotuloFormulario(*qrbCondicoesGerais, QString(), 0, Linha + 4, Largura);
    gerais->WordWrap = true;
    gerais->AutoStretch = true;
    FValores.insert(QStringLiteral("COND_GERAIS"), gerais);

    qrbPagamento = qrbCondicoesGerais->ChildBand();
    qrbPagamento->Height = 3 * Linha + 8;
    RotuloFormulario(*qrbPagamento, uCompras::Tx("Condições de Pagamento"), 0, 2, Largura, true);
    RotuloFormulario(*qrbPagamento, uCompras::Tx("Forma Pgto:"), 0, Linha + 4, 0, true);
    FValores.insert(QStringLiteral("FORMA_PGTO"), RotuloFormulario(*qrbPagamento, QString(), 100, Linha + 4, 618));
    RotuloFormulario(*qrbPagamento, uCompras::Tx("Condições"), 0, 2 * Linha + 4, 0, true);
    TQRLabel* condicao = RotuloFormulario(*qrbPagamento, QString(), 100, 2 * Linha + 4, 618);
    condicao->WordWrap = true;
    condicao->AutoStretch = true;
    FValores.insert(QStringLiteral("CONDICAO"), condicao);
}

void TqrPedidoCompra::qrGenericoBeforePrint(bool& PrintReport) {
    SetTitulo(QStringLiteral("Pedido de Compra"));
    qryDados.Close();
    qryDados.SQL().SetText(QStringLiteral(
        "select p.id, p.numero, p.vendedor_id, f.acodfornecedor, f.aendereco, f.nnumero, f.abairro, f.acidade, f.auf, "
        "f.acep, f.afone, coalesce(f.acgc, f.acpf) cpf_cnpj_forn, f.acgf, f.arazaosocial, g.descricao, p.observacao, "
        "p.acondicao_pgto, p.status, p.dataemissao, p.data_entrega, datediff(day from p.dataemissao to "
        "p.data_entrega) dias_entrega, p.peso_liq, p.peso_bruto, tp.afone fone_transp, coalesce(tp.acgc, tp.acpf) "
        "cpf_cnpj_transp, p.transp_id cod_transp, tp.arazaosocial nome_transp, p.vr_frete, p.acontato, "
        "p.status_atend, p.tipo_frete, p.valorpedido, t.cond_gerais_ped_compra, e.*\n"
        "from pedidos p\n"
        " inner join fornecedor f on (p.acodfornecedor = f.acodfornecedor)\n"
        " inner join formas_pgto g on (p.formapgto = g.codigo)\n"
        " left join fornecedor tp on (p.transp_id = tp.acodfornecedor)\n"
        " inner join cademp e on (p.acodempresa = e.acodemp)\n"
        " left join tabparam t on (p.acodempresa = t.acodempresa)\n"
        "where p.tipo = 'C' and p.acodempresa = :acodempresa\nand p.id = :id"));
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qryDados.ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
    qryItens.Close();
    qryItens.ParamByName(QStringLiteral("ID")).SetAsInteger(PedidoId);
    FBruto = FDesconto = FIpi = ::Currency();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
    const bool gerais = qryDados.Active() && !qryDados.IsEmpty() &&
                        !qryDados.FieldByName(QStringLiteral("cond_gerais_ped_compra")).AsString().trimmed().isEmpty();
    // Hidden by its controls and height: the payment conditions hang below it.
    for (const auto& controle : qrbCondicoesGerais->Controls()) controle->Enabled = gerais;
    qrbCondicoesGerais->Height = gerais ? 2 * repPedidoCompra_impl::Linha + 6 : 0;
}

QString TqrPedidoCompra::EnderecoFornecedor(const QString& Endereco, int Numero, const QString& Bairro,
                                            const QString& Cidade, const QString& UF, const QString& CEP) {
    QString rua = Endereco.trimmed();
    if (!rua.isEmpty() && Numero > 0) rua += QStringLiteral(", ") + QString::number(Numero);
    QString cidade = Cidade.trimmed();
    if (!cidade.isEmpty() && !UF.trimmed().isEmpty()) cidade += QStringLiteral(" - ") + UF.trimmed();
    QStringList partes;
    for (const QString& p : {rua, Bairro.trimmed(), cidade, CEP.trimmed()})
        if (!p.isEmpty()) partes << p;
    return partes.join(QStringLiteral(", "));
}

QString TqrPedidoCompra::FormatarDocumento(const QString& Numero) {
    if (Numero.size() == 11) return AplicarMascara(QStringLiteral("999.999.999-99;0; "), Numero);
    if (Numero.size() == 14) return AplicarMascara(QStringLiteral("99.999.999/9999-99;0; "), Numero);
    return Numero;
}

void TqrPedidoCompra::PreencherPedido() {
    using namespace repPedidoCompra_impl;
    const auto campo = [this](const char* c) -> TField& { return qryDados.FieldByName(QLatin1String(c)); };
    const auto texto = [&campo](const char* c) { return campo(c).AsString().trimmed(); };
    Definir("NUMERO", FormatFloat(QStringLiteral("00000000000"), campo("numero").AsFloat()));
    Definir("DATAEMISSAO", campo("dataemissao").IsNull()
                               ? QString()
                               : FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), campo("dataemissao").AsDateTime()));
    Definir("DESCR_STATUS", DescricaoStatus(texto("status")));
    Definir("DESCR_STATUS_ATEND", DescricaoStatusAtend(texto("status_atend")));
    Definir("OBSERVACAO", texto("observacao"));
    Definir("FORNECEDOR", FormatFloat(QStringLiteral("000000"), campo("acodfornecedor").AsFloat()) +
                              QStringLiteral(" ") + texto("arazaosocial"));
    Definir("ENDERECO_FORN", EnderecoFornecedor(texto("aendereco"), campo("nnumero").AsInteger(), texto("abairro"),
                                                texto("acidade"), texto("auf"), texto("acep")));
    Definir("FONE_FORN", texto("afone"));
    Definir("CNPJ_FORN", FormatarDocumento(texto("cpf_cnpj_forn")));
    Definir("IE_FORN", texto("acgf"));
    Definir("CONTATO", texto("acontato"));
    const QString codTransp = campo("cod_transp").IsNull()
                                  ? QString()
                                  : FormatFloat(QStringLiteral("000000"), campo("cod_transp").AsFloat());
    Definir("TRANSPORTADORA", ((codTransp == QLatin1String("000000") ? QString() : codTransp) + QStringLiteral(" ") +
                               texto("nome_transp"))
                                  .trimmed());
    Definir("TIPO_FRETE", DescricaoFrete(texto("tipo_frete")));
    Definir("VR_FRETE", Moeda(campo("vr_frete").AsCurrency()));
    Definir("PESO_BRUTO", FormatFloat(QStringLiteral("###,##0.000"), campo("peso_bruto").AsFloat()));
    Definir("PESO_LIQ", FormatFloat(QStringLiteral("###,##0.000"), campo("peso_liq").AsFloat()));
    Definir("CNPJ_TRANSP", FormatarDocumento(texto("cpf_cnpj_transp")));
    Definir("FONE_TRANSP", texto("fone_transp"));
    QString entrega;
    if (!campo("dias_entrega").IsNull()) {
        const int dias = campo("dias_entrega").AsInteger();
        if (dias >= 1)
            entrega = Format(QStringLiteral("%s (Em %d Dias)"),
                             {FormatDateTime(QStringLiteral("dd/mm/yyyy"), campo("data_entrega").AsDateTime()), dias});
        else if (dias == 0)
            entrega = Format(QStringLiteral("%s (No mesmo dia)"),
                             {FormatDateTime(QStringLiteral("dd/mm/yyyy"), campo("dataemissao").AsDateTime())});
    }
    Definir("ENTREGA", entrega);
    Definir("COND_GERAIS", campo("cond_gerais_ped_compra").AsString());
    Definir("FORMA_PGTO", texto("descricao"));
    Definir("CONDICAO", texto("acondicao_pgto"));
}

void TqrPedidoCompra::PreencherItem() {
    using namespace repPedidoCompra_impl;
    const auto campo = [this](const char* c) -> TField& { return qryItens.FieldByName(QLatin1String(c)); };
    const auto texto = [&campo](const char* c) { return campo(c).AsString().trimmed(); };
    const double qtde = campo("qtde").AsFloat();
    const ::Currency unitario = campo("valorunit").AsCurrency();
    const double desconto = campo("desconto").AsFloat();
    const double ipi = campo("npercipi").AsFloat();
    const uCompras::TValoresItem valores = uCompras::ValoresItem(qtde, unitario, desconto, ipi);
    const ::Currency subTotal = valores.SubTotal;
    const ::Currency valorIpi = valores.ValorIpi;
    // The summary goes on the exact line values (four places), rounded only when shown.
    FBruto += valores.Bruto;
    FDesconto += valores.Desconto;
    FIpi += valores.Ipi;

    Definir("ITEM_Item", texto("produto_id") + QStringLiteral(" ") + texto("adescricao"));
    Definir("ITEM_Quant.", FormatFloat(QStringLiteral("##0.00"), qtde));
    Definir("ITEM_UN", texto("aunidade"));
    Definir("ITEM_Vr Unit.", FormatCurr(QStringLiteral("###,##0.0000"), unitario));
    Definir("ITEM_% Desc", FormatFloat(QStringLiteral("##0.00"), desconto));
    Definir("ITEM_% IPI", FormatFloat(QStringLiteral("##0.00"), ipi));
    Definir("ITEM_Sub Total", FormatCurr(QStringLiteral(",0.00"), subTotal));
    Definir("ITEM_Total", FormatCurr(QStringLiteral(",0.00"), subTotal + valorIpi));
    QStringList adicional;
    if (!texto("areferencia").isEmpty()) adicional << Format(uCompras::Tx("Referência: %s"), {texto("areferencia")});
    if (!texto("areferencia2").isEmpty()) adicional << Format(QStringLiteral("Ref Forn: %s"), {texto("areferencia2")});
    if (!texto("acodbarras").isEmpty() && texto("acodbarras") != texto("produto_id"))
        adicional << Format(QStringLiteral("GTIN: %s"), {texto("acodbarras")});
    if (!texto("marca").isEmpty()) adicional << Format(QStringLiteral("Marca: %s"), {texto("marca")});
    Definir("ITEM_ADICIONAL", adicional.join(QStringLiteral(", ")));
}

void TqrPedidoCompra::PreencherResumo() {
    using namespace repPedidoCompra_impl;
    const auto duas = [](::Currency v) { return Moeda(AjustarDinheiro(v, 2, TRegraDinheiro::ABNT)); };
    Definir("VALOR_BRUTO", duas(FBruto));
    Definir("DESCONTO", duas(FDesconto));
    Definir("VALOR_IPI", duas(FIpi));
    Definir("VALOR_TOTAL",
            qryDados.Active() ? Moeda(qryDados.FieldByName(QStringLiteral("valorpedido")).AsCurrency()) : QString());
}

void TqrPedidoCompra::Imprimir(const QJsonObject& Parametros, bool Visualizar, const QString& ArquivoPdf,
                               bool GerarPdf) {
    auto relatorio = std::make_unique<TqrPedidoCompra>();
    relatorio->PedidoId = Parametros.value(QStringLiteral("id")).toInt();
    ConfigurarImpressoraRelatorio(*relatorio, GetLocalConfig().ImpressoraPedidoCompra().GetNomeImpPadrao());
    if (GerarPdf) {
        SalvarRelatorioPDF(*relatorio, ArquivoPdf);
        if (Visualizar && QFileInfo::exists(ArquivoPdf)) TServicos::Shell().Abrir(ArquivoPdf);
    } else if (Visualizar) {
        relatorio->PreviewModal();
    } else {
        relatorio->Print();
    }
}
