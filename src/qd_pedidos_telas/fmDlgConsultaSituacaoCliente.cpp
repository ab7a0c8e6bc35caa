#include "fmDlgConsultaSituacaoCliente.h"

#include "repSituacaoCliente.h"

#include <dmPedidos.h>

#include <ActnList.h>
#include <Chart.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <Dinheiro.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmClientes.h>
#include <dmConfigEmpresa.h>
#include <dmUsuarios.h>
#include <uAppCoreString.h>
#include <uDescontos.h>
#include <uQD_Proc.h>
#include <uVarConst.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

TEncargosAtraso CalcularEncargosAtraso(TDateTime Vencimento, TDateTime Hoje, Currency ValorNominal, Currency Desconto,
                                       Currency ValorPago, double PercJurosMes, double PercMulta) {
    TEncargosAtraso e;
    e.DiasAtraso = int(Trunc(double(Hoje) - double(Vencimento)));
    if (e.DiasAtraso <= 0) return e;
    e.Juros = AplicarTaxa(ValorNominal, PercJurosMes * 0.01 * e.DiasAtraso / 30, TRegraDinheiro::MeioAcima);
    e.Multa = AplicarPercentual(ValorNominal, PercMulta, TRegraDinheiro::MeioAcima);
    e.EmAberto = e.Juros + ValorNominal + e.Multa - Desconto - ValorPago;
    return e;
}

namespace fmDlgConsultaSituacaoCliente_impl {

bool PodeAcessar(const char* Programa) {
    return UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QString::fromLatin1(Programa));
}

// Both faces read the same overdue titles; the report joins the order by the
// title's own pedido_id.
const char* const SqlTitulosEmAtraso =
    "select cr.id, cr.documento, cr.desdobramento, cr.cliente_id, c.anome nome, cr.data_emissao, cr.data_vencto, "
    "cr.data_pgto, cr.valor_nominal, cr.valor_pago, cr.status, cr.situacao, cr.tipo_doc, "
    "ct.adescricao as categoria, n.documento num_nf, p.numero, venda_id, cr.observacao, cr.nosso_numero, "
    "c.anome ||'  '|| coalesce(c.afone, '') nome_fone, cr.desconto, cr.juros, cr.multa "
    "from contasreceber cr "
    " left join cliente e on (cr.emit_chq_id = e.acodcliente)"
    " left join categoria ct on (cr.categoria_id = ct.acodcategoria)"
    " left join cliente c on (cr.cliente_id = c.acodcliente)"
    " left join notas n on (cr.venda_id = n.id and cr.acodempresa = n.acodempresa)"
    " left join pedidos p on (p.id = n.pedido_id and n.acodempresa = p.acodempresa)"
    " where cr.cliente_id = :acodcliente and cr.status = 'A' and cr.data_vencto < 'today'";

TNumEdit* NovoValor(QWidget* Pai, const char* Nome) {
    auto* e = new TNumEdit(Pai, QString::fromLatin1(Nome));
    e->SetEditStyle(esCurrency);
    e->setReadOnly(true);
    e->SetAsFloat(0);
    return e;
}

TztEdit* NovaQuantidade(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QString::fromLatin1(Nome));
    e->setReadOnly(true);
    e->SetText(QStringLiteral("0"));
    return e;
}

TztDBGrid* NovaGrade(QWidget* Pai, const char* Nome, TDataSource& Fonte) {
    auto* g = new TztDBGrid(Pai, QString::fromLatin1(Nome));
    g->SetReadOnly(true);
    g->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    g->SetDataSource(&Fonte);
    return g;
}

// The first row's count and sum of Sql, run with the customer (Null reads 0).
std::pair<double, double> QuantidadeValor(int Cliente, const QString& Sql) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(Sql);
    Q->ParamByName(QStringLiteral("acodcliente")).SetAsInteger(Cliente);
    Q->Open();
    return {Q->FieldByName(QStringLiteral("qtd")).AsFloat(), Q->FieldByName(QStringLiteral("valor")).AsFloat()};
}

}  // namespace fmDlgConsultaSituacaoCliente_impl

using namespace fmDlgConsultaSituacaoCliente_impl;

TfrmDlgConsultaSituacaoCliente::TfrmDlgConsultaSituacaoCliente(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), Clientes(std::make_unique<TClientes>()) {
    qryDadosConta = ConsultaFactory->NovaConsulta();
    qrySituacaoFinanceira = ConsultaFactory->NovaConsulta();
    qryTitulosEmAtraso = ConsultaFactory->NovaConsulta();
    qryComprasPorPagamento = ConsultaFactory->NovaConsulta();
    qryResumoProdutosComprados = ConsultaFactory->NovaConsulta();
    qryDocumentosProduto = ConsultaFactory->NovaConsulta();
    qryPedidosPendentes = ConsultaFactory->NovaConsulta();
    qryItensPedido = ConsultaFactory->NovaConsulta();
    Clientes->FindByKey(QVariant());
    dsClientes.SetDataSet(&Clientes->GetDataSet());
    Sessao = Connection->NovaSessao();
    Consulta = Sessao->NovaConsulta();
    CriarComponentes();
}

TfrmDlgConsultaSituacaoCliente::~TfrmDlgConsultaSituacaoCliente() {
    for (TDataSource* d : {&dsClientes, &dsDadosConta, &dsSituacaoFinanceira, &dsTitulosEmAtraso,
                           &dsComprasPorPagamento, &dsResumoProdutosComprados, &dsHistorico, &dsDocumentosProduto,
                           &dsPedidosPendentes, &dsItensPedido}) {
        d->OnDataChange = nullptr;
        d->SetDataSet(nullptr);
    }
}

void TfrmDlgConsultaSituacaoCliente::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgConsultaSituacaoCliente"));
    SetCaption(QStringLiteral("Consulta Situação do Cliente"));
    SetClientSize(900, 640);
    btnAjuda->SetCaption(QStringLiteral("&Imprimir"));
    btnAjuda->setToolTip(QStringLiteral("Clique aqui para imprimir a situação do cliente."));
    Ligar(btnAjuda, &QPushButton::clicked, this, &TfrmDlgConsultaSituacaoCliente::btnAjudaClick);
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(CriarCabecalho());
    pgcSituacao = new QTabWidget(Corpo());
    pgcSituacao->setObjectName(QStringLiteral("pgcSituacao"));
    layout->addWidget(pgcSituacao, 1);
    CriarPaginas();
    if (!PodeAcessar("VER_FONECEL_CLI"))
        for (QWidget* w : ControlesFone) w->hide();
}

QWidget* TfrmDlgConsultaSituacaoCliente::CriarCabecalho() {
    auto* painel = new QWidget(Corpo());
    painel->setObjectName(QStringLiteral("pnlInformacoesGerais"));
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setVerticalSpacing(1);
    auto* titulo = new QLabel(QStringLiteral("Informações gerais"), painel);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    grade->addWidget(titulo, 0, 0, 1, 6);
    struct {
        const char* Rotulo;
        const char* Campo;
        int Linha, Coluna, Colunas;
        bool Fone;
    } const campos[] = {
        {"Codigo", "acodcliente", 1, 0, 1, false},
        {"Nome", "anome", 1, 1, 3, false},
        {"Apelido", "aapelido", 1, 4, 2, false},
        {"CNPJ", "acgc", 3, 0, 1, false},
        {"CPF", "acpf", 3, 1, 1, false},
        {"RG", "arg", 3, 2, 1, false},
        {"IE", "acgf", 3, 3, 1, false},
        {"Tipo de Cadastro", "atipo", 3, 4, 1, false},
        {"Data do Cadastro", "dcadastro", 3, 5, 1, false},
        {"Fone:", "afone", 5, 0, 1, true},
        {"Fax:", "afax", 5, 1, 1, true},
        {"Celular", "acelular", 5, 2, 1, true},
        {"E-mail", "aemail", 5, 3, 1, false},
        {"E-Mail NF-e", "email_nfe", 5, 4, 1, false},
        {"Data de Nascimento", "DNASCIMENTO", 5, 5, 1, false},
    };
    for (const auto& c : campos) {
        auto* rotulo = new QLabel(QString::fromUtf8(c.Rotulo), painel);
        auto* edit = new TDBEdit(painel, QStringLiteral("edt_%1").arg(QString::fromLatin1(c.Campo).toLower()));
        edit->SetDataSource(&dsClientes);
        edit->SetDataField(QString::fromLatin1(c.Campo));
        edit->SetReadOnly(true);
        grade->addWidget(rotulo, c.Linha, c.Coluna, 1, c.Colunas);
        grade->addWidget(edit, c.Linha + 1, c.Coluna, 1, c.Colunas);
        if (c.Fone) ControlesFone << rotulo << edit;
    }
    auto* crt = new TztDbValueCombobox(painel, QStringLiteral("dvcbCRT"));
    crt->SetItems({QStringLiteral("1 - Simples Nacional"), QStringLiteral("3 - Regime Normal")});
    crt->SetValues({QStringLiteral("1"), QStringLiteral("3")});
    crt->SetDataSource(&dsClientes);
    crt->SetDataField(QStringLiteral("CRT"));
    crt->SetReadOnly(true);
    grade->addWidget(new QLabel(QStringLiteral("CRT (Código de regime tributário)."), painel), 7, 0, 1, 2);
    grade->addWidget(crt, 8, 0, 1, 2);
    auto* orgao = new TDBCheckBox(painel, QStringLiteral("dckOrgaoPublico"));
    orgao->setText(QStringLiteral("Órgao Público"));
    orgao->SetDataSource(&dsClientes);
    orgao->SetDataField(QStringLiteral("LORGAO_PUB"));
    orgao->SetValueChecked(QStringLiteral("T"));
    orgao->SetValueUnchecked(QStringLiteral("F"));
    orgao->SetReadOnly(true);
    grade->addWidget(orgao, 8, 2, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Crédito Disponível"), painel), 7, 4);
    edtCreditoDisponivel = NovoValor(painel, "edtCreditoDisponivel");
    grade->addWidget(edtCreditoDisponivel, 8, 4);
    for (int c = 0; c < 6; ++c) grade->setColumnStretch(c, 1);
    return painel;
}

void TfrmDlgConsultaSituacaoCliente::CriarPaginaFinanceiro() {
    tabFinanceiro = new QWidget(pgcSituacao);
    tabFinanceiro->setObjectName(QStringLiteral("tabFinanceiro"));
    auto* grade = new QGridLayout(tabFinanceiro);
    struct {
        const char* Rotulo;
        const char* Campo;
    } const conta[] = {
        {"Limite de Crédito", "limite"},          {"Saldo Devedor", "saldo"},
        {"Saldo Disponível", "saldo_disponivel"}, {"Data da Criação", "datacriacao"},
        {"Data do Ult. Mov.", "data_ult_mov"},    {"Motivo Bloqueio", "motivo"},
    };
    dsDadosConta.SetDataSet(qryDadosConta->GetDataSet());
    int coluna = 0;
    for (const auto& c : conta) {
        auto* edit = new TDBEdit(tabFinanceiro, QStringLiteral("edtConta_%1").arg(QString::fromLatin1(c.Campo)));
        edit->SetDataSource(&dsDadosConta);
        edit->SetDataField(QString::fromLatin1(c.Campo));
        edit->SetReadOnly(true);
        grade->addWidget(new QLabel(QString::fromUtf8(c.Rotulo), tabFinanceiro), 0, coluna);
        grade->addWidget(edit, 1, coluna++);
    }
    coluna = 0;
    for (const auto& [rotulo, campo] : {std::pair{"Checa Limite", "check_limite"}, std::pair{"Bloqueada", "bloqueada"},
                                        std::pair{"Permite Saldo Negativo", "PERMITE_SALDO_NEGAT"}}) {
        auto* marca = new TDBCheckBox(tabFinanceiro, QStringLiteral("dck_%1").arg(QString::fromLatin1(campo)));
        marca->setText(QString::fromUtf8(rotulo));
        marca->SetDataSource(&dsDadosConta);
        marca->SetDataField(QString::fromLatin1(campo));
        marca->SetValueChecked(QStringLiteral("T"));
        marca->SetValueUnchecked(QStringLiteral("F"));
        marca->SetReadOnly(true);
        grade->addWidget(marca, 2, coluna++, 1, 2);
        ++coluna;
    }
    const auto Linha = [&](int L, const QString& Rotulo, QWidget* Qtd, QWidget* Valor) {
        grade->addWidget(new QLabel(Rotulo, tabFinanceiro), L, 0, 1, 2);
        grade->addWidget(Qtd, L, 2);
        grade->addWidget(Valor, L, 3);
    };
    grade->addWidget(new QLabel(QStringLiteral("Qtde"), tabFinanceiro), 3, 2);
    grade->addWidget(new QLabel(QStringLiteral("Valor"), tabFinanceiro), 3, 3);
    edtQtdPagosEmDia = NovaQuantidade(tabFinanceiro, "edtQtdPagosEmDia");
    edtVrPagosEmDia = NovoValor(tabFinanceiro, "edtVrPagosEmDia");
    edtQtdPagosEmAtraso = NovaQuantidade(tabFinanceiro, "edtQtdPagosEmAtraso");
    edtVrPagosEmAtraso = NovoValor(tabFinanceiro, "edtVrPagosEmAtraso");
    edtQtdAVencer = NovaQuantidade(tabFinanceiro, "edtQtdAVencer");
    edtVrAVencer = NovoValor(tabFinanceiro, "edtVrAVencer");
    edtQtdEmAtraso = NovaQuantidade(tabFinanceiro, "edtQtdEmAtraso");
    edtTotalEmAtraso = NovoValor(tabFinanceiro, "edtTotalEmAtraso");
    Linha(4, QStringLiteral("Pagos em dia"), edtQtdPagosEmDia, edtVrPagosEmDia);
    Linha(5, QStringLiteral("Pagos em atraso"), edtQtdPagosEmAtraso, edtVrPagosEmAtraso);
    Linha(6, QStringLiteral("Titulos à vencer"), edtQtdAVencer, edtVrAVencer);
    Linha(7, QStringLiteral("Em atraso (Qtde / Total)"), edtQtdEmAtraso, edtTotalEmAtraso);
    dsSituacaoFinanceira.SetDataSet(qrySituacaoFinanceira->GetDataSet());
    grade->addWidget(NovaGrade(tabFinanceiro, "grdSituacaoFinanceira", dsSituacaoFinanceira), 3, 4, 5, 2);

    TDataSet* titulos = qryTitulosEmAtraso->GetDataSet();
    for (const char* campo : {"VR_JUROS", "VR_MULTA", "VR_EMABERTO"})
        titulos->AddField(QString::fromLatin1(campo), ftBCD, 4, fkCalculated);
    titulos->AddField(QStringLiteral("DIASATRASO"), ftInteger, 0, fkCalculated);
    titulos->AddField(QStringLiteral("TIPODOC"), ftString, 30, fkCalculated);
    titulos->OnCalcFields = [this](TDataSet& D) { qryTitulosEmAtrasoCalcFields(D); };
    dsTitulosEmAtraso.SetDataSet(titulos);
    grdTitulosEmAtraso = NovaGrade(tabFinanceiro, "grdTitulosEmAtraso", dsTitulosEmAtraso);
    TColumns& colunas = grdTitulosEmAtraso->Columns();
    for (const auto& [campo, titulo] :
         {std::pair{"DOCUMENTO", "Doc Nº"}, std::pair{"DESDOBRAMENTO", "Parc"}, std::pair{"TIPODOC", "Tipo Doc"},
          std::pair{"DATA_EMISSAO", "Emissão"}, std::pair{"DATA_VENCTO", "Vencto"},
          std::pair{"VALOR_NOMINAL", "Vr. Nominal"}, std::pair{"DIASATRASO", "Atraso"},
          std::pair{"VR_JUROS", "Vr. Juros"}, std::pair{"VR_MULTA", "Vr. Multa"},
          std::pair{"VR_EMABERTO", "Vr. A Pagar"}, std::pair{"NUMERO", "Nº Pedido"}, std::pair{"NUM_NF", "Nº Nota"},
          std::pair{"OBSERVACAO", "Observação"}})
        colunas.Add(QString::fromLatin1(campo), QString::fromUtf8(titulo));
    grade->addWidget(grdTitulosEmAtraso, 8, 0, 1, 6);
    grade->setRowStretch(8, 1);
}

void TfrmDlgConsultaSituacaoCliente::CriarPaginaPedidosPendentes() {
    tabDavPvPendentes = new QWidget(pgcSituacao);
    tabDavPvPendentes->setObjectName(QStringLiteral("tabDavPvPendentes"));
    auto* pagina = new QVBoxLayout(tabDavPvPendentes);
    TDataSet* pedidos = qryPedidosPendentes->GetDataSet();
    pedidos->AddField(QStringLiteral("DESC_STATUS"), ftString, 40, fkCalculated);
    pedidos->OnCalcFields = [](TDataSet& D) {
        const QString status = D.FieldByName(QStringLiteral("STATUS")).AsString();
        D.FieldByName(QStringLiteral("DESC_STATUS"))
            .SetAsString(D.FieldByName(QStringLiteral("TIPO")).AsString() == u"O" ? QStringLiteral("---")
                                                                                   : TBasePedidos::DescricaoStatus(status));
    };
    dsPedidosPendentes.SetDataSet(pedidos);
    grdPedidosPendentes = NovaGrade(tabDavPvPendentes, "grdPedidosPendentes", dsPedidosPendentes);
    for (const auto& [campo, titulo] :
         {std::pair{"DESC_TIPO", "Tipo"}, std::pair{"NUMERO", "Número"}, std::pair{"NOMECLIENTE", "Nome"},
          std::pair{"AAPELIDO", "Vendedor"}, std::pair{"DATAEMISSAO", "Data"}, std::pair{"VALORPEDIDO", "Valor"},
          std::pair{"DESC_STATUS", "Status"}, std::pair{"DESC_PGTO", "Forma de Pagamento"},
          std::pair{"OBSERVACAO", "Observação"}})
        grdPedidosPendentes->Columns().Add(QString::fromLatin1(campo), QString::fromUtf8(titulo));
    grdPedidosPendentes->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        TDataSet& d = *qryPedidosPendentes->GetDataSet();
        const QString status = d.FieldByName(QStringLiteral("STATUS")).AsString();
        if (status == u"I") Estilo.Foreground = Qt::blue;
        if (status == u"P") Estilo.Foreground = QColor(0, 128, 0);
        if (d.FieldByName(QStringLiteral("LFATURADO")).AsString() == u"T")
            Estilo.Background = QColor(0xC0, 0xDC, 0xC0);  // Delphi's clMoneyGreen
    };
    pagina->addWidget(grdPedidosPendentes, 3);

    TDataSet* itens = qryItensPedido->GetDataSet();
    itens->AddField(QStringLiteral("TOTAL"), ftBCD, 4, fkCalculated);
    itens->OnCalcFields = [](TDataSet& D) { D.FieldByName(QStringLiteral("TOTAL")).SetAsCurrency(CalcularTotalItem(D)); };
    dsItensPedido.SetDataSet(itens);
    grdItensPedido = NovaGrade(tabDavPvPendentes, "grdItensPedido", dsItensPedido);
    for (const auto& [campo, titulo] :
         {std::pair{"PRODUTO_ID", "Produto"}, std::pair{"AREFERENCIA", "REF"}, std::pair{"DESCR_SERVICO", "Descrição"},
          std::pair{"QTDE", "Qtde"}, std::pair{"AUNIDADE", "Un"}, std::pair{"VALORUNIT", "Valor Unit"},
          std::pair{"DESCONTO", "(%) Desc"}, std::pair{"VR_DESCONTO", "($) Desc"}, std::pair{"TOTAL", "Total"}})
        grdItensPedido->Columns().Add(QString::fromLatin1(campo), QString::fromUtf8(titulo));
    pagina->addWidget(grdItensPedido, 2);
    dsPedidosPendentes.OnDataChange = [this](QObject*, TField* Campo) {
        if (!Campo) CarregarItensPedido();
    };
}

void TfrmDlgConsultaSituacaoCliente::CriarPaginas() {
    CriarPaginaFinanceiro();

    tabProdutosComprados = new QWidget(pgcSituacao);
    tabProdutosComprados->setObjectName(QStringLiteral("tabProdutosComprados"));
    auto* produtos = new QVBoxLayout(tabProdutosComprados);
    dsResumoProdutosComprados.SetDataSet(qryResumoProdutosComprados->GetDataSet());
    grdProdutosComprados = NovaGrade(tabProdutosComprados, "grdProdutosComprados", dsResumoProdutosComprados);
    for (const auto& [campo, titulo] :
         {std::pair{"ACODPRODUTO", "Código"}, std::pair{"AREFERENCIA", "Referência"},
          std::pair{"ACODBARRAS", "Cód. Barras"}, std::pair{"DESCRICAO", "Descrição"},
          std::pair{"NPRECO", "Preço Unit."}, std::pair{"SUM", "Qtde"}})
        grdProdutosComprados->Columns().Add(QString::fromLatin1(campo), QString::fromUtf8(titulo));
    produtos->addWidget(grdProdutosComprados, 2);
    produtos->addWidget(new QLabel(QStringLiteral("Documento referentes aos produtos comprados (apenas os 15 primeiros "
                                                  "registros são exibidos)"),
                                   tabProdutosComprados));
    dsDocumentosProduto.SetDataSet(qryDocumentosProduto->GetDataSet());
    grdDocumentosProduto = NovaGrade(tabProdutosComprados, "grdDocumentosProduto", dsDocumentosProduto);
    produtos->addWidget(grdDocumentosProduto, 1);
    dsResumoProdutosComprados.OnDataChange = [this](QObject*, TField* Campo) {
        if (!Campo) CarregarDocumentosProduto();
    };

    tabComprasPorPgto = new QWidget(pgcSituacao);
    tabComprasPorPgto->setObjectName(QStringLiteral("tabComprasPorPgto"));
    auto* pagamentos = new QVBoxLayout(tabComprasPorPgto);
    dsComprasPorPagamento.SetDataSet(qryComprasPorPagamento->GetDataSet());
    chtComprasPorPgto = new TChart(tabComprasPorPgto, QStringLiteral("chtComprasPorPgto"));
    chtComprasPorPgto->Description().Title = QStringLiteral("Compras por forma de pagamento");
    chtComprasPorPgto->Description().LegendVisible = false;
    chtComprasPorPgto->Description().LeftAxis.ValueFormat = QStringLiteral("#,##0.00");
    chtComprasPorPgto->Description().AddSeries(skBar, QStringLiteral("Compras"));
    chtComprasPorPgto->Refresh();
    pagamentos->addWidget(chtComprasPorPgto);

    CriarPaginaPedidosPendentes();

    tabObservacoes = new QWidget(pgcSituacao);
    tabObservacoes->setObjectName(QStringLiteral("tabObservacoes"));
    auto* observacoes = new QVBoxLayout(tabObservacoes);
    auto* memo = new TDBMemo(tabObservacoes, QStringLiteral("memObservacoes"));
    memo->SetDataSource(&dsClientes);
    memo->SetDataField(QStringLiteral("observacoes"));
    memo->SetReadOnly(true);
    observacoes->addWidget(memo);

    tabResumoCompras = new QWidget(pgcSituacao);
    tabResumoCompras->setObjectName(QStringLiteral("tabResumoCompras"));
    auto* resumo = new QGridLayout(tabResumoCompras);
    for (int i = 0; i < 4; ++i) {
        lblMes[i] = new QLabel(QStringLiteral("Mês %1").arg(i + 1), tabResumoCompras);
        edtMes[i] = NovoValor(tabResumoCompras, QStringLiteral("edtMes%1").arg(i + 1).toLatin1().constData());
        resumo->addWidget(lblMes[i], 0, i);
        resumo->addWidget(edtMes[i], 1, i);
    }
    resumo->addWidget(new QLabel(QStringLiteral("Média: "), tabResumoCompras), 0, 4);
    edtMediaMeses = NovoValor(tabResumoCompras, "edtMediaMeses");
    resumo->addWidget(edtMediaMeses, 1, 4);
    edtMaiorCompra = NovoValor(tabResumoCompras, "edtMaiorCompra");
    edtMenorCompra = NovoValor(tabResumoCompras, "edtMenorCompra");
    edtMediaCompras = NovoValor(tabResumoCompras, "edtMediaCompras");
    int coluna = 0;
    for (const auto& [rotulo, edit] :
         {std::pair{"Maior Compra", edtMaiorCompra}, std::pair{"Menor Compra", edtMenorCompra},
          std::pair{"Média ", edtMediaCompras}}) {
        resumo->addWidget(new QLabel(QString::fromUtf8(rotulo), tabResumoCompras), 2, coluna);
        resumo->addWidget(edit, 3, coluna++);
    }
    resumo->addWidget(new QLabel(QStringLiteral("Histórico de Compras"), tabResumoCompras), 4, 0, 1, 5);
    dsHistorico.SetDataSet(Consulta->GetDataSet());
    resumo->addWidget(NovaGrade(tabResumoCompras, "grdHistoricoCompras", dsHistorico), 5, 0, 1, 5);
    resumo->setRowStretch(5, 1);

    ActionList1 = new TActionList(this);
    const auto Pagina = [this](QWidget* Tab, const QString& Titulo, const char* Acao, Qt::Key Tecla) {
        pgcSituacao->addTab(Tab, Titulo);
        auto* acao = new TAction(ActionList1, QString::fromLatin1(Acao));
        acao->SetShortCut(QKeySequence(Tecla));
        acao->OnExecute = [this, Tab](TAction&) { pgcSituacao->setCurrentWidget(Tab); };
        return acao;
    };
    actFinanceiro = Pagina(tabFinanceiro, QStringLiteral("F2 - Financeiro"), "actFinanceiro", Qt::Key_F2);
    actProdutosComprados =
        Pagina(tabProdutosComprados, QStringLiteral("F3 - Produtos Comprados"), "actProdutosComprados", Qt::Key_F3);
    actComprasPorPgto =
        Pagina(tabComprasPorPgto, QStringLiteral("F4 - Compras por Pgto"), "actComprasPorPgto", Qt::Key_F4);
    actDavPvPendentes =
        Pagina(tabDavPvPendentes, QStringLiteral("F5 - DAV's/PV Pendentes"), "actDavPvPendentes", Qt::Key_F5);
    actObservacoes = Pagina(tabObservacoes, QStringLiteral("F6 - Observações"), "actObservacoes", Qt::Key_F6);
    actResumoCompras =
        Pagina(tabResumoCompras, QStringLiteral("F7 - Resumo das Compras"), "actResumoCompras", Qt::Key_F7);
}

void TfrmDlgConsultaSituacaoCliente::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    pgcSituacao->setCurrentWidget(tabFinanceiro);
    const auto Esconder = [this](QWidget* Tab, TAction* Acao) {
        pgcSituacao->setTabVisible(pgcSituacao->indexOf(Tab), false);
        pgcSituacao->setTabEnabled(pgcSituacao->indexOf(Tab), false);
        Acao->SetEnabled(false);
        pgcSituacao->setCurrentWidget(tabProdutosComprados);
    };
    if (!PodeAcessar("ABA_FINAC_STCLI")) Esconder(tabFinanceiro, actFinanceiro);
    if (!PodeAcessar("ABA_CP_FP_STCLI")) Esconder(tabComprasPorPgto, actComprasPorPgto);
    Clientes->FindByKey(CodCliente);
    CarregarComprasUltimosMeses();
    CarregarHistoricoCompras();
    CarregarResumoFinanceiro();
    CarregarPedidosPendentes();
    qrySituacaoFinanceira->Close();
    qrySituacaoFinanceira->GetSQL().SetText(QStringLiteral("select * from situacao_cliente_cr(:cliente_id)"));
    qrySituacaoFinanceira->ParamByName(QStringLiteral("cliente_id")).SetAsInteger(CodCliente);
    qrySituacaoFinanceira->Open();
    const QStringList rotulos = {QStringLiteral("Dias Atraso"), QStringLiteral("Em Atraso"),
                                 QStringLiteral("Em Protesto"), QStringLiteral("Em Advogado"),
                                 QStringLiteral("Devolvidos")};
    const char* const campos[] = {"dias_atraso", "em_atraso", "em_protesto", "em_advogado", "devolvidos"};
    for (int i = 0; i < 5; ++i) {
        qrySituacaoFinanceira->FieldByName(QString::fromLatin1(campos[i])).SetDisplayLabel(rotulos[i]);
        qrySituacaoFinanceira->FieldByName(QStringLiteral("slot%1").arg(i + 1))
            .SetDisplayLabel(Config ? TString::ProperCase(Config->GetSituacao(i + 1)) : QString());
    }
    qryComprasPorPagamento->Close();
    qryComprasPorPagamento->GetSQL().SetText(QStringLiteral(
        "select fp.descricao, sum(valor_contabil) as total from formas_pgto fp inner join notas_pgtos np on "
        "(np.pgto_id = fp.codigo) inner join notas n on (n.id = np.nota_id) inner join tipos_nota t on "
        "(n.tipo_nota_id = t.id) where (np.pgto_id <> '80') and (acodcliente = :acodcliente) and (t.atipo = '01') "
        "and np.valor > 0 and n.astatus in ('E','T') group by descricao"));
    qryComprasPorPagamento->ParamByName(QStringLiteral("acodcliente")).SetAsInteger(CodCliente);
    qryComprasPorPagamento->Open();
    CarregarGraficoComprasPorPgto();
    CarregarProdutosComprados();
}

void TfrmDlgConsultaSituacaoCliente::CarregarComprasUltimosMeses() {
    Sessao->StartTransaction();
    const auto commit = qScopeGuard([this] { Sessao->Commit(); });
    IConsultaPtr Q = Sessao->NovaConsulta();
    Q->GetSQL().SetText(TqrSituacaoCliente::SqlComprasUltimosMeses());
    const TDateTime hoje = Date();
    for (int i = 1; i <= 4; ++i)
        Q->ParamByName(QStringLiteral("AnoMes_%1").arg(i))
            .SetAsString(FormatDateTime(QStringLiteral("yyyy-mm"), IncMonth(hoje, i - 4)));
    Q->ParamByName(QStringLiteral("acodcliente")).SetAsInteger(CodCliente);
    Q->Open();
    if (Q->Eof()) return;
    for (int i = 0; i < 4; ++i) {
        edtMes[i]->SetAsFloat(Q->FieldByName(QStringLiteral("m_0%1").arg(i + 1)).AsFloat());
        lblMes[i]->setText(FormatDateTime(QStringLiteral("mmm/yy"), IncMonth(hoje, i - 3)));
    }
    edtMediaMeses->SetAsFloat(Q->FieldByName(QStringLiteral("media")).AsFloat());
}

void TfrmDlgConsultaSituacaoCliente::CarregarHistoricoCompras() {
    const int maximo = GetLocalConfig().LerInteger(QStringLiteral("performance.max_reg_hist_cli_compras"), 10);
    Sessao->StartTransaction();
    const auto commit = qScopeGuard([this] { Sessao->Commit(); });
    Consulta->Close();
    Consulta->GetSQL().SetText(
        QStringLiteral("/* Historico de Compras */\n"
                       "select first %1 n.id, n.documento, n.dvenda, n.valor_contabil, n.modelo, \n"
                       "  case n.modelo \n"
                       "    when '01'  then 'NF1 - Nota Fiscal - Modelo 1' \n"
                       "    when '02' then 'NFVC - Nota Fiscal ao Consumidor' \n"
                       "    when '37'  then 'ECF - Cupom Fiscal' \n"
                       "    when '55'  then 'NF-e - Nota Fiscal Eletrônica' \n"
                       "    when '00'  then 'R - Romaneio' \n"
                       "  end desc_modelo \n"
                       "from notas n left join tipos_nota tn on (n.tipo_nota_id = tn.id) \n"
                       "where n.acodcliente = :acodcliente and tn.atipo = '01' /* apenas venda */ \n"
                       "  and n.astatus not in ('C','M') /* as canceladas não entram */ \n"
                       // "+ 0": sorted, not walked down the date index, which reads every note
                       // of the base for a customer with few.
                       "order by n.dvenda + 0 desc ")
            .arg(maximo));
    Consulta->ParamByName(QStringLiteral("acodcliente")).SetAsInteger(CodCliente);
    Consulta->Open();
    Consulta->FieldByName(QStringLiteral("valor_contabil")).SetDisplayFormat(QStringLiteral(",0.00"));
    Consulta->FieldByName(QStringLiteral("dvenda")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
}

void TfrmDlgConsultaSituacaoCliente::CarregarResumoFinanceiro() {
    const auto Mostrar = [](TztEdit* Qtd, TNumEdit* Valor, std::pair<double, double> Lido) {
        Qtd->SetText(QString::number(qint64(Lido.first)));
        Valor->SetAsFloat(Lido.second);
    };
    const QString titulos = QStringLiteral(
        "select count(*) as qtd, sum(valor_pago) as valor from contasreceber where (cliente_id = :acodcliente) and   "
        "(status = 'B') and   ");
    Mostrar(edtQtdPagosEmDia, edtVrPagosEmDia,
            QuantidadeValor(CodCliente, titulos + QStringLiteral("(data_vencto_real >= cast(data_pgto as date)) ")));
    Mostrar(edtQtdPagosEmAtraso, edtVrPagosEmAtraso,
            QuantidadeValor(CodCliente, titulos + QStringLiteral("(data_vencto_real < cast(data_pgto as date)) ")));
    Mostrar(edtQtdAVencer, edtVrAVencer,
            QuantidadeValor(CodCliente, QStringLiteral("select count(*) as qtd, sum(valor_nominal) as valor from "
                                                       "contasreceber where (cliente_id = :acodcliente) and   "
                                                       "(status = 'A') and   (data_vencto >= current_date) ")));
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral(
        "select max(valor_contabil) as maior,   min(valor_contabil) as menor,  avg(valor_contabil) as media,   "
        "sum(valor_contabil) as total from notas n inner join tipos_nota t on (n.tipo_nota_id = t.id) where "
        "(acodcliente = :acodcliente) and (t.atipo = '01')"));
    Q->ParamByName(QStringLiteral("acodcliente")).SetAsInteger(CodCliente);
    Q->Open();
    edtMaiorCompra->SetAsFloat(Q->FieldByName(QStringLiteral("maior")).AsFloat());
    edtMenorCompra->SetAsFloat(Q->FieldByName(QStringLiteral("menor")).AsFloat());
    edtMediaCompras->SetAsFloat(Q->FieldByName(QStringLiteral("media")).AsFloat());

    qryDadosConta->Close();
    qryDadosConta->GetSQL().SetText(
        QStringLiteral("select nome, saldo, limite, (limite - saldo) saldo_disponivel,  \n"
                       "     check_limite, datacriacao, data_ult_mov, permite_saldo_negat, bloqueada, motivo \n"
                       "    from contas \n"
                       "    where cliente_id = :acodcliente "));
    qryDadosConta->ParamByName(QStringLiteral("acodcliente")).SetAsInteger(CodCliente);
    // The edits read the display formats when they are bound, and the
    // fields exist only once open: bound again after formatting.
    dsDadosConta.SetDataSet(nullptr);
    qryDadosConta->Open();
    for (const char* campo : {"limite", "saldo", "saldo_disponivel"})
        qryDadosConta->FieldByName(QString::fromLatin1(campo)).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    for (const char* campo : {"datacriacao", "data_ult_mov"})
        qryDadosConta->FieldByName(QString::fromLatin1(campo)).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    dsDadosConta.SetDataSet(qryDadosConta->GetDataSet());

    qryTitulosEmAtraso->Close();
    qryTitulosEmAtraso->GetSQL().SetText(QString::fromLatin1(SqlTitulosEmAtraso));
    qryTitulosEmAtraso->ParamByName(QStringLiteral("acodcliente")).SetAsInteger(CodCliente);
    qryTitulosEmAtraso->Open();
    for (const char* campo : {"VALOR_NOMINAL", "VR_JUROS", "VR_MULTA", "VR_EMABERTO"})
        qryTitulosEmAtraso->FieldByName(QString::fromLatin1(campo)).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    int qtde = 0;
    Currency total;
    for (qryTitulosEmAtraso->First(); !qryTitulosEmAtraso->Eof(); qryTitulosEmAtraso->Next()) {
        total += qryTitulosEmAtraso->FieldByName(QStringLiteral("VR_EMABERTO")).AsCurrency();
        ++qtde;
    }
    qryTitulosEmAtraso->First();
    edtQtdEmAtraso->SetText(QString::number(qtde));
    edtTotalEmAtraso->SetAsFloat(total.ToDouble());

    const QString cpf = Clientes->IsEmpty() ? QString() : Clientes->FieldByName(QStringLiteral("acpf")).AsString();
    const QString documento = !cpf.trimmed().isEmpty() || Clientes->IsEmpty()
                                  ? cpf
                                  : Clientes->FieldByName(QStringLiteral("acgc")).AsString();
    IConsultaPtr credito = ConsultaFactory->NovaConsulta();
    credito->GetSQL().SetText(QStringLiteral("select vr_saldo as valor from creditos where (cpf_cnpj = :cpf_cnpj)"));
    credito->ParamByName(QStringLiteral("cpf_cnpj")).SetAsString(documento);
    credito->Open();
    edtCreditoDisponivel->SetAsFloat(credito->Eof() ? 0 : credito->FieldByName(QStringLiteral("valor")).AsFloat());
}

void TfrmDlgConsultaSituacaoCliente::CarregarProdutosComprados() {
    qryResumoProdutosComprados->Close();
    qryResumoProdutosComprados->GetSQL().SetText(QStringLiteral(
        "select n.acodcliente, ni.acodproduto, p.areferencia, p.acodbarras, cast(substring(ni.descr_servico from 1 "
        "for 5000) as varchar(5000)) descricao,\n"
        " ni.npreco, n.acodempresa, sum(ni.nqtde) from notas_items ni\n"
        " inner join notas n on (ni.nota_id = n.id)\n"
        " inner join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)\n"
        " inner join tipos_nota tn on (n.tipo_nota_id = tn.id)\n"
        "where n.acodcliente = :acodcliente and tn.atipo = '01' and n.astatus = 'E' and n.tipo = 'S'\n"
        "group by 1, 2, 3, 4, 5, 6, 7\n"
        "order by sum(ni.nqtde) desc"));
    qryResumoProdutosComprados->ParamByName(QStringLiteral("acodcliente")).SetAsInteger(CodCliente);
    qryResumoProdutosComprados->Open();
}

void TfrmDlgConsultaSituacaoCliente::CarregarDocumentosProduto() {
    qryDocumentosProduto->Close();
    TDataSet& produtos = *qryResumoProdutosComprados->GetDataSet();
    if (!produtos.Active() || produtos.IsEmpty()) return;
    qryDocumentosProduto->GetSQL().SetText(QStringLiteral(
        "select first 15 n.documento, ped.numero, n.dvenda, ni.nqtde, ni.npreco,\n"
        " case n.modelo\n"
        "  when '00' then 'Romaneio'\n"
        "  when '01' then 'Nota Fiscal - Modelo 1'\n"
        "  when '37' then 'Cupom Fiscal'\n"
        "  when '55' then 'Nota Fiscal Eletrônica' end desc_modelo\n"
        "from\n"
        " notas_items ni\n"
        " inner join notas n on (ni.nota_id = n.id)\n"
        " inner join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)\n"
        " inner join pedidos ped on (n.pedido_id = ped.id)\n"
        " inner join tipos_nota tn on (n.tipo_nota_id = tn.id)\n"
        "where n.acodcliente = :acodcliente and n.tipo = 'S' and tn.atipo = '01' and n.astatus in ('E','T') and "
        "ni.acodproduto = :acodproduto and n.acodempresa = :acodempresa\n"
        "order by n.dvenda desc"));
    qryDocumentosProduto->ParamByName(QStringLiteral("acodcliente")).SetAsInteger(CodCliente);
    qryDocumentosProduto->ParamByName(QStringLiteral("acodproduto"))
        .SetAsString(produtos.FieldByName(QStringLiteral("acodproduto")).AsString());
    qryDocumentosProduto->ParamByName(QStringLiteral("acodempresa"))
        .SetAsString(produtos.FieldByName(QStringLiteral("acodempresa")).AsString());
    qryDocumentosProduto->Open();
}

void TfrmDlgConsultaSituacaoCliente::CarregarGraficoComprasPorPgto() {
    TChartSeries& compras = chtComprasPorPgto->Series(0);
    compras.Clear();
    TDataSet& formas = *qryComprasPorPagamento->GetDataSet();
    for (formas.First(); !formas.Eof(); formas.Next())
        compras.Add(formas.FieldByName(QStringLiteral("total")).AsCurrency(),
                    formas.FieldByName(QStringLiteral("descricao")).AsString());
    formas.First();
    chtComprasPorPgto->Refresh();
}

void TfrmDlgConsultaSituacaoCliente::CarregarPedidosPendentes() {
    qryPedidosPendentes->Close();
    qryPedidosPendentes->GetSQL().SetText(TqrSituacaoCliente::SqlPedidosPendentes(false));
    qryPedidosPendentes->ParamByName(QStringLiteral("acodcliente")).SetAsInteger(CodCliente);
    qryPedidosPendentes->Open();
    TDataSet& pedidos = *qryPedidosPendentes->GetDataSet();
    pedidos.FieldByName(QStringLiteral("NUMERO")).SetDisplayFormat(QStringLiteral("00000000000"));
    pedidos.FieldByName(QStringLiteral("DATAEMISSAO")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    pedidos.FieldByName(QStringLiteral("VALORPEDIDO")).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    CarregarItensPedido();
}

void TfrmDlgConsultaSituacaoCliente::CarregarItensPedido() {
    qryItensPedido->Close();
    TDataSet& pedidos = *qryPedidosPendentes->GetDataSet();
    if (!pedidos.Active() || pedidos.IsEmpty()) return;
    qryItensPedido->GetSQL().SetText(QStringLiteral(
        "select ip.pedido_id, ip.acodempresa, ip.qtde_atend, ip.item_id, ip.produto_id,\n"
        " ip.qtde, ip.valorunit, ip.desconto,\n"
        " p.adescricao, p.areferencia, p.aunidade, p.dultimacompra, p.tipoproduto,\n"
        " ip.descr_servico, p.alocalizacao,\n"
        " ip.vr_desconto, ip.status, ip.acrescimo_desconto\n"
        "from itemspedido ip\n"
        "join pedidos pd on (pd.id = ip.pedido_id)\n"
        "left join produtos p on (ip.produto_id = p.acodproduto and p.acodempresa = pd.acodempresa)\n"
        "left join fornecedor f on (p.fabricante_id = f.acodfornecedor)\n"
        " where ip.pedido_id = :pedido_id"));
    qryItensPedido->ParamByName(QStringLiteral("pedido_id"))
        .SetAsInteger(pedidos.FieldByName(QStringLiteral("PEDIDO_ID")).AsInteger());
    qryItensPedido->Open();
    TDataSet& itens = *qryItensPedido->GetDataSet();
    itens.FieldByName(QStringLiteral("VALORUNIT")).SetDisplayFormat(QStringLiteral(",0.00##"));
    for (const char* campo : {"VR_DESCONTO", "TOTAL"})
        itens.FieldByName(QString::fromLatin1(campo)).SetDisplayFormat(QStringLiteral(",0.00"));
}

Currency TfrmDlgConsultaSituacaoCliente::CalcularTotalItem(TDataSet& Item) {
    const double quantidade = Item.FieldByName(QStringLiteral("qtde")).AsFloat();
    const Currency preco = Item.FieldByName(QStringLiteral("valorunit")).AsCurrency();
    const double percentual = Item.FieldByName(QStringLiteral("desconto")).AsFloat();
    if (Item.FieldByName(QStringLiteral("acrescimo_desconto")).AsString() == u"D")
        return TDescontoFactory::GetInstance().CriarDesconto()->CalcularTotal(quantidade, preco, percentual);
    return TAcrescimoFactory::GetInstance().CriarAcrescimo()->CalcularTotal(quantidade, preco, percentual);
}

void TfrmDlgConsultaSituacaoCliente::qryTitulosEmAtrasoCalcFields(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("TIPODOC"))
        .SetAsString(NomeTipoDocumento(DataSet.FieldByName(QStringLiteral("tipo_doc")).AsString()));
    const TEncargosAtraso e =
        CalcularEncargosAtraso(DataSet.FieldByName(QStringLiteral("data_vencto")).AsDateTime(), Date(),
                               DataSet.FieldByName(QStringLiteral("valor_nominal")).AsCurrency(),
                               DataSet.FieldByName(QStringLiteral("desconto")).AsCurrency(),
                               DataSet.FieldByName(QStringLiteral("valor_pago")).AsCurrency(),
                               Config ? Config->GetJurosMora() : 0, Config ? Config->GetPercMulta() : 0);
    DataSet.FieldByName(QStringLiteral("DIASATRASO")).SetAsInteger(e.DiasAtraso);
    DataSet.FieldByName(QStringLiteral("VR_JUROS")).SetAsCurrency(e.Juros);
    DataSet.FieldByName(QStringLiteral("VR_MULTA")).SetAsCurrency(e.Multa);
    DataSet.FieldByName(QStringLiteral("VR_EMABERTO")).SetAsCurrency(e.EmAberto);
}

void TfrmDlgConsultaSituacaoCliente::btnAjudaClick() {
    TqrSituacaoCliente::Imprimir(
        Clientes->IsEmpty() ? CodCliente : Clientes->FieldByName(QStringLiteral("acodcliente")).AsInteger());
}

void TfrmDlgConsultaSituacaoCliente::Executar(int CodCliente) {
    TFormPtr<TfrmDlgConsultaSituacaoCliente> dialogo(TForm::Create<TfrmDlgConsultaSituacaoCliente>());
    dialogo->CodCliente = CodCliente;
    dialogo->ShowModal();
}
