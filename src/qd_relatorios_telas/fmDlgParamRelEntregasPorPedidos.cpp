#include "fmDlgParamRelEntregasPorPedidos.h"

#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <dmClientes.h>
#include <dmEntregadores.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaEntregadores.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCore.h>
#include <uVarConst.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace fmDlgParamRelEntregasPorPedidos_impl {

struct TOpcao {
    const char* Texto;
    const char* Codigo;
};
constexpr TOpcao TiposEntrega[] = {{"(Todos)", ""},
                                   {"Balcão (Entrega imediata)", "B"},
                                   {"Retirada Posterior", "R"},
                                   {"Transportadora", "T"},
                                   {"Entrega Própria", "E"}};
constexpr TOpcao TiposPedido[] = {
    {"(Todos)", ""}, {"DAV", "V"}, {"Pré-Venda", "P"}, {"DAV (Ordem de Serviço)", "S"}, {"OS (Service)", "R"}};

QComboBox* Combo(QWidget& Pai, const char* Nome, std::initializer_list<const char*> Itens) {
    auto* c = new QComboBox(&Pai);
    c->setObjectName(QLatin1String(Nome));
    for (const char* i : Itens) c->addItem(QString::fromUtf8(i));
    return c;
}

template <std::size_t N>
QComboBox* Combo(QWidget& Pai, const char* Nome, const TOpcao (&Opcoes)[N]) {
    auto* c = new QComboBox(&Pai);
    c->setObjectName(QLatin1String(Nome));
    for (const TOpcao& o : Opcoes) c->addItem(QString::fromUtf8(o.Texto), QString::fromLatin1(o.Codigo));
    return c;
}

void Recusar(TztEdit& Onde, const char* Mensagem) {
    Onde.setFocus();
    throw uAppCore::EValidationError(QString::fromUtf8(Mensagem));
}

}  // namespace fmDlgParamRelEntregasPorPedidos_impl

namespace epp = fmDlgParamRelEntregasPorPedidos_impl;

TfrmDlgParamRelEntregasPorPedidos::TfrmDlgParamRelEntregasPorPedidos(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelEntregasPorPedidos"));
    SetCaption(QString::fromUtf8("Relatório de Entregas Por Pedidos no Período"));
    SetClientSize(720, 600);
    SetKeyPreview(true);
    // A check box, a code, its search button and the name it names, on row L of G.
    const auto codigo = [this](QGridLayout& G, int L, QCheckBox*& Marca, const char* Rotulo, const char* NomeMarca,
                               TztEdit*& Cod, const char* NomeCod, int Digitos, TztEdit*& Nome, const char* NomeNome,
                               QToolButton*& Busca, const char* NomeBusca) {
        Marca = new QCheckBox(QString::fromUtf8(Rotulo), Corpo());
        Marca->setObjectName(QLatin1String(NomeMarca));
        Cod = new TztEdit(Corpo(), QLatin1String(NomeCod));
        Cod->SetMaxLength(Digitos);
        Cod->SetAcceptChars(QStringLiteral("0123456789"));
        Cod->SetText(QString(Digitos, u'0'));
        Cod->setMaximumWidth(12 * Digitos + 16);
        G.addWidget(Marca, L, 0);
        G.addWidget(Cod, L, 1);
        if (NomeBusca) {
            Busca = BotaoPesquisa(*Corpo(), QLatin1String(NomeBusca), QString());
            Nome = CampoDescricao(*Corpo(), QLatin1String(NomeNome));
            G.addWidget(Busca, L, 2);
            G.addWidget(Nome, L, 3);
        }
    };
    const auto rotulo = [this](QGridLayout& G, int L, const char* Texto, QWidget* Dono) {
        auto* l = new QLabel(QString::fromUtf8(Texto), Corpo());
        l->setBuddy(Dono);
        G.addWidget(l, L, 0);
        G.addWidget(Dono, L, 1, 1, 3);
    };
    TztEdit* nada{};
    QToolButton* semBusca{};

    auto* entrega = new QGroupBox(QStringLiteral("Dados da Entrega"), Corpo());
    auto* ge = new QGridLayout(entrega);
    codigo(*ge, 0, chkEntregador, "&Entregador", "chkEntregador", edtCodEntregador, "edtCodEntregador", 3,
           edtNomeEntregador, "edtNomeEntregador", spdFindEntregador, "spdFindEntregador");
    ckbStatus = new QListWidget(Corpo());
    ckbStatus->setObjectName(QStringLiteral("ckbStatus"));
    ckbStatus->setFlow(QListView::LeftToRight);
    ckbStatus->setWrapping(true);
    ckbStatus->setResizeMode(QListView::Adjust);
    ckbStatus->setGridSize(QSize(200, 20));
    ckbStatus->setMaximumHeight(70);
    for (int i = 0; i < TStatusEntrega::Count(); ++i) {
        auto* item = new QListWidgetItem(TStatusEntrega::Descricao(i), ckbStatus);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    rotulo(*ge, 1, "Status", ckbStatus);
    codigo(*ge, 2, chkNumEntrega, "&Número", "chkNumEntrega", edtNumEntrega, "edtNumEntrega", 9, nada, nullptr, semBusca,
           nullptr);
    cboTipoEntrega = epp::Combo(*Corpo(), "cboTipoEntrega", epp::TiposEntrega);
    rotulo(*ge, 3, "Tipo de Entrega", cboTipoEntrega);
    cboTipoData = epp::Combo(*Corpo(), "cboTipoData", {"Criação", "Saída", "Conclusão"});
    rotulo(*ge, 4, "Tipo de Data", cboTipoData);
    chkPdv = new QCheckBox(QStringLiteral("&PDV"), Corpo());
    chkPdv->setObjectName(QStringLiteral("chkPdv"));
    dlcbEstacao = new QComboBox(Corpo());
    dlcbEstacao->setObjectName(QStringLiteral("dlcbEstacao"));
    dlcbEstacao->setToolTip(QString::fromUtf8("Escolha a Estacao para tirar o relatório. Deixe em branco para listar "
                                              "todas. Pressione DEL para limpar o conteúdo."));
    PreencherEstacoes(*dlcbEstacao);
    ge->addWidget(chkPdv, 5, 0);
    ge->addWidget(dlcbEstacao, 5, 1, 1, 3);
    ge->setColumnStretch(3, 1);

    auto* pedido = new QGroupBox(QStringLiteral("Dados do Pedido"), Corpo());
    auto* gp = new QGridLayout(pedido);
    codigo(*gp, 0, chkCliente, "&Cliente", "chkCliente", edtCodCliente, "edtCodCliente", 6, edtNomeCliente,
           "edtNomeCliente", spdFindCliente, "spdFindCliente");
    codigo(*gp, 1, chkVendedor, "&Vendedor", "chkVendedor", edtCodVendedor, "edtCodVendedor", 3, edtNomeVendedor,
           "edtNomeVendedor", spdFindVendedor, "spdFindVendedor");
    codigo(*gp, 2, chkCorretor, "&Corretor", "chkCorretor", edtCodCorretor, "edtCodCorretor", 3, edtNomeCorretor,
           "edtNomeCorretor", spdFindCorretor, "spdFindCorretor");
    cboTipoPedido = epp::Combo(*Corpo(), "cboTipoPedido", epp::TiposPedido);
    rotulo(*gp, 3, "Tipo de Pedido", cboTipoPedido);
    cboStatusFaturamento = epp::Combo(*Corpo(), "cboStatusFaturamento", {"(Todos)", "Ag. Faturamento", "Faturado"});
    rotulo(*gp, 4, "Status Fatur.", cboStatusFaturamento);
    codigo(*gp, 5, chkNumPedido, "&Número", "chkNumPedido", edtNumPedido, "edtNumPedido", 11, nada, nullptr, semBusca,
           nullptr);
    chkExibirDetalhesPed = new QCheckBox(QString::fromUtf8("Exibir Informações do Pedido"), Corpo());
    chkExibirDetalhesPed->setObjectName(QStringLiteral("chkExibirDetalhesPed"));
    chkExibirDetalhesPed->setChecked(true);
    gp->addWidget(chkExibirDetalhesPed, 6, 0, 1, 4);
    gp->setColumnStretch(3, 1);

    auto* v = static_cast<QVBoxLayout*>(Corpo()->layout());
    v->setContentsMargins(12, 4, 12, 4);
    v->insertWidget(1, entrega);
    v->insertWidget(2, pedido);

    // Leaving a code shows what it names; an unknown code clears the name.
    const auto nome = [this](TztEdit* Cod, TztEdit* Nome, std::function<bool(const QString&, QString&)> Obter) {
        Ligar(Cod, &TztCustomEdit::Exit, this, [Cod, Nome, Obter] {
            QString n;
            Nome->SetText(Obter(Cod->Text().trimmed(), n) ? n.trimmed() : QString());
        });
    };
    nome(edtCodCliente, edtNomeCliente, [](const QString& C, QString& N) { return TClientes::ObterNome(C.toInt(), N); });
    const auto vendedor = [](const QString& C, QString& N) { return !C.isEmpty() && TVendedores::ObterNome(C, N); };
    nome(edtCodVendedor, edtNomeVendedor, vendedor);
    nome(edtCodCorretor, edtNomeCorretor, vendedor);
    nome(edtCodEntregador, edtNomeEntregador, [](const QString& C, QString& N) {
        QString apelido;
        return TEntregadores::ObterNomeApelido(C.toInt(), N, apelido);
    });
    const auto preencher = [](TztEdit* Cod, TztEdit* Nome, int Digitos, const IBundlePtr& D) {
        Cod->SetText(QStringLiteral("%1").arg(D->GetInteger(QStringLiteral("codigo")), Digitos, 10, QLatin1Char('0')));
        Nome->SetText(D->GetString(QStringLiteral("nome")));
    };
    Ligar(spdFindCliente, &QToolButton::clicked, this, [this, preencher] {
        IBundlePtr d;
        if (TfrmDlgPesquisaCliente::Pesquisar(d)) preencher(edtCodCliente, edtNomeCliente, 6, d);
    });
    Ligar(spdFindVendedor, &QToolButton::clicked, this, [this, preencher] {
        IBundlePtr d;
        if (TfrmDlgPesquisaVendedor::Pesquisar(d, TfrmDlgPesquisaVendedor::fvVendedores))
            preencher(edtCodVendedor, edtNomeVendedor, 3, d);
    });
    Ligar(spdFindCorretor, &QToolButton::clicked, this, [this, preencher] {
        IBundlePtr d;
        if (TfrmDlgPesquisaVendedor::Pesquisar(d, TfrmDlgPesquisaVendedor::fvCorretores))
            preencher(edtCodCorretor, edtNomeCorretor, 3, d);
    });
    Ligar(spdFindEntregador, &QToolButton::clicked, this, [this, preencher] {
        IBundlePtr d;
        if (TfrmDlgPesquisaEntregadores::Pesquisar(d, true)) preencher(edtCodEntregador, edtNomeEntregador, 3, d);
    });
}

void TfrmDlgParamRelEntregasPorPedidos::FormKeyDown(Word& Key, TShiftState Shift) {
    // Delete clears the station, but still deletes what is typed in a code.
    if (Key == VK_DELETE && Shift == 0 && !qobject_cast<QLineEdit*>(focusWidget())) {
        dlcbEstacao->setCurrentIndex(-1);
        Key = 0;
        return;
    }
    TfrmDlgParamRelPeriodo::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelEntregasPorPedidos::ObterParametros(QVariant& Parametros) {
    QVariantList p(14);
    p[10] = cboTipoData->currentIndex() < 0 ? 0 : cboTipoData->currentIndex();
    if (chkPdv->isChecked()) {
        const QVariant estacao = EstacaoEscolhida(*dlcbEstacao);
        if (estacao.isNull()) {
            dlcbEstacao->setFocus();
            throw uAppCore::EValidationError(QString::fromUtf8("Informe um PDV válido e tente novamente"));
        }
        p[9] = estacao;
    }
    if (const QString t = cboTipoEntrega->currentData().toString(); !t.isEmpty()) p[11] = t;
    if (chkNumEntrega->isChecked()) {
        if (edtNumEntrega->Text().trimmed().toLongLong() <= 0)
            epp::Recusar(*edtNumEntrega, "Informe um número de entrega válido e tente novamente");
        p[8] = edtNumEntrega->Text().trimmed().toLongLong();
    }
    if (chkEntregador->isChecked()) {
        QString n, a;
        const int c = edtCodEntregador->Text().trimmed().toInt();
        if (c <= 0 || !TEntregadores::ObterNomeApelido(c, n, a))
            epp::Recusar(*edtCodEntregador, "Informe um entregador válido e tente novamente");
        p[0] = c;
    }
    QVariantList status;
    for (int i = 0; i < ckbStatus->count(); ++i)
        if (ckbStatus->item(i)->checkState() == Qt::Checked) status << TStatusEntrega::Codigo(i);
    if (!status.isEmpty()) p[6] = status;
    if (const QString t = cboTipoPedido->currentData().toString(); !t.isEmpty()) p[4] = t;
    if (chkCliente->isChecked()) {
        QString n;
        const int c = edtCodCliente->Text().trimmed().toInt();
        if (c <= 0 || !TClientes::ObterNome(c, n)) epp::Recusar(*edtCodCliente, "Informe um cliente válido e tente novamente");
        p[1] = c;
    }
    for (const auto& [marca, cod, mensagem, indice] :
         {std::tuple{chkVendedor, edtCodVendedor, "Informe um vendedor válido e tente novamente", 2},
          std::tuple{chkCorretor, edtCodCorretor, "Informe um corretor válido e tente novamente", 3}}) {
        if (!marca->isChecked()) continue;
        QString n;
        const int c = cod->Text().trimmed().toInt();
        if (c <= 0 || !TVendedores::ObterNome(c, n)) epp::Recusar(*cod, mensagem);
        p[indice] = c;
    }
    if (cboStatusFaturamento->currentIndex() > 0) p[7] = cboStatusFaturamento->currentIndex();
    p[12] = chkExibirDetalhesPed->isChecked();
    // The order number restricts the orders by their own number.
    if (chkNumPedido->isChecked()) {
        if (edtNumPedido->Text().trimmed().toLongLong() <= 0)
            epp::Recusar(*edtNumPedido, "Informe um número de pedido válido e tente novamente");
        p[13] = edtNumPedido->Text().trimmed().toLongLong();
    }
    Parametros = p;
}
