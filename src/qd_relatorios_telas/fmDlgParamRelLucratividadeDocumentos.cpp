#include "fmDlgParamRelLucratividadeDocumentos.h"

#include "repLucratividadeDocumentos.h"
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <dmClientes.h>
#include <dmPedidos.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaPedidoVenda.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgPesquisaVendedor.h>
#include <uLucratividadeDocumentos.h>
#include <uRelLucratividade.h>
#include <uResumoVendas.h>
#include <uVarConst.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamRelLucratividadeDocumentos_impl {

const char* const Modelos[] = {"(Todos)",
                               "00 - Romaneio",
                               "01 - Nota Fiscal - Modelo 1",
                               "02 - Nota Fiscal ao Consumidor",
                               "37 - Cupom Fiscal",
                               "55 - Nota Fiscal Eletrônica",
                               "59 - Cupom Fiscal Eletrônico",
                               "65 - Nota Fiscal Consumidor Eletrônica"};

int Numero(const TztEdit& Edit) { return Edit.Text().trimmed().toInt(); }

}  // namespace fmDlgParamRelLucratividadeDocumentos_impl

using namespace fmDlgParamRelLucratividadeDocumentos_impl;

TfrmDlgParamRelCustomLucratividade::TfrmDlgParamRelCustomLucratividade(QWidget* Owner)
    : TfrmDlgParamRelPeriodo(Owner) {
    SetKeyPreview(true);
}

void TfrmDlgParamRelCustomLucratividade::CriarCampos(QGridLayout& g, int& L, bool ComVendedor,
                                                     const QStringList& Rotulos, const QStringList& TiposPedido) {
    FTiposPedido = TiposPedido;
    const auto codigo = [&](const char* Rotulo, const char* Cod, const char* Nome, const char* Busca, TztEdit*& EdtCod,
                            TztEdit*& EdtNome, QToolButton*& Btn, int Largura) {
        EdtCod = new TztEdit(Corpo(), QLatin1String(Cod));
        EdtCod->setMaximumWidth(Largura);
        Btn = BotaoPesquisa(*Corpo(), QLatin1String(Busca), QString());
        EdtNome = CampoDescricao(*Corpo(), QLatin1String(Nome));
        auto* rotulo = new QLabel(QString::fromUtf8(Rotulo), Corpo());
        rotulo->setBuddy(EdtCod);
        g.addWidget(rotulo, L, 0);
        g.addWidget(EdtCod, L, 1);
        g.addWidget(Btn, L, 2);
        g.addWidget(EdtNome, L, 3);
        ++L;
    };
    codigo("Cliente", "edtCodParticipante", "edtNomeParticipante", "spdFindParticipante", edtCodParticipante,
           edtNomeParticipante, spdFindParticipante, 80);
    edtCodParticipante->SetMaxLength(6);
    Ligar(edtCodParticipante, &TztCustomEdit::Exit, this, &TfrmDlgParamRelCustomLucratividade::edtCodParticipanteExit);
    Ligar(spdFindParticipante, &QToolButton::clicked, this, &TfrmDlgParamRelCustomLucratividade::PesquisarParticipante);
    if (ComVendedor) {
        codigo("&Vendedor", "edtCodVendedor", "edtNomeVendedor", "spdFindVendedor", edtCodVendedor, edtNomeVendedor,
               spdFindVendedor, 60);
        edtCodVendedor->SetMaxLength(3);
        Ligar(edtCodVendedor, &TztCustomEdit::Exit, this, [this] {
            QString nome;
            const QVariant c = uResumoVendas::CodigoFiltro(edtCodVendedor->Text());
            edtNomeVendedor->SetText(!c.isNull() && TVendedores::ObterNome(c.toInt(), nome)
                                         ? nome
                                         : QString::fromUtf8("VENDEDOR NÃO CADASTRADO"));
        });
        Ligar(spdFindVendedor, &QToolButton::clicked, this, [this] {
            int codigo = 0;
            QString nome;
            if (!TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, TfrmDlgPesquisaVendedor::fvVendedores))
                return;
            edtCodVendedor->SetText(QString::number(codigo));
            edtNomeVendedor->SetText(nome);
        });
    }
    cboTipoPedido = new QComboBox(Corpo());
    cboTipoPedido->setObjectName(QStringLiteral("cboTipoPedido"));
    cboTipoPedido->addItems(Rotulos);
    g.addWidget(new QLabel(QStringLiteral("Tipo de Pedido"), Corpo()), L, 0);
    g.addWidget(cboTipoPedido, L++, 1, 1, 3);
    edtNumPedido = new TztEdit(Corpo(), QStringLiteral("edtNumPedido"));
    edtNumPedido->SetMaxLength(9);
    edtNumPedido->setMaximumWidth(100);
    spdFindPedido = BotaoPesquisa(*Corpo(), QStringLiteral("spdFindPedido"), QString());
    g.addWidget(new QLabel(QStringLiteral("Pedido"), Corpo()), L, 0);
    g.addWidget(edtNumPedido, L, 1);
    g.addWidget(spdFindPedido, L++, 2);
    const auto tipoEscolhido = [this] {
        const bool escolhido = !FTiposPedido.value(cboTipoPedido->currentIndex()).isEmpty();
        edtNumPedido->setEnabled(escolhido);
        spdFindPedido->setEnabled(escolhido);
    };
    tipoEscolhido();
    Ligar(cboTipoPedido, &QComboBox::currentIndexChanged, this, [this, tipoEscolhido] {
        tipoEscolhido();
        edtNumPedido->SetText(QStringLiteral("0"));
    });
    Ligar(spdFindPedido, &QToolButton::clicked, this, &TfrmDlgParamRelCustomLucratividade::PesquisarPedido);
    codigo("Produto", "edtCodigoProduto", "edtDescricaoProd", "spdFindProduto", edtCodigoProduto, edtDescricaoProd,
           spdFindProduto, 120);
    Ligar(edtCodigoProduto, &TztCustomEdit::Exit, this, &TfrmDlgParamRelCustomLucratividade::edtCodigoProdutoExit);
    Ligar(spdFindProduto, &QToolButton::clicked, this, &TfrmDlgParamRelCustomLucratividade::PesquisarProduto);
    g.setColumnStretch(3, 1);
}

void TfrmDlgParamRelCustomLucratividade::edtCodParticipanteExit() {
    const QVariant c = Cliente();
    QString nome;
    if (!c.isNull() && TClientes::ObterNome(c.toInt(), nome)) {
        edtNomeParticipante->SetText(nome);
        return;
    }
    edtNomeParticipante->SetText(c.isNull() ? QString() : QString::fromUtf8("CLIENTE NÃO CADASTRADO"));
}

void TfrmDlgParamRelCustomLucratividade::edtCodigoProdutoExit() {
    FProduto.clear();
    if (edtCodigoProduto->Text().trimmed().isEmpty()) {
        edtDescricaoProd->SetText(QString());
        return;
    }
    QString descricao;
    edtDescricaoProd->SetText(uRelLucratividade::LocalizarProduto(edtCodigoProduto->Text(), FProduto, descricao)
                                  ? descricao
                                  : QStringLiteral("(PRODUTO NAO CADASTRADO)"));
}

void TfrmDlgParamRelCustomLucratividade::PesquisarParticipante() {
    ExigirConsulta("CLIENTES");
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtCodParticipante->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtNomeParticipante->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmDlgParamRelCustomLucratividade::PesquisarPedido() {
    const QString tipo = FTiposPedido.value(cboTipoPedido->currentIndex());
    if (tipo.isEmpty()) return;
    int numero = 0;
    QString nome, status;
    if (TfrmDlgPesquisaPedidoVenda::Pesquisar(numero, nome, status, quint8(TBasePedidos::BitTipo(tipo)), 0, 95))
        edtNumPedido->SetText(QString::number(numero));
}

void TfrmDlgParamRelCustomLucratividade::PesquisarProduto() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 10)) return;
    edtCodigoProduto->SetText(dados->GetString(QStringLiteral("ident")));
    edtCodigoProdutoExit();
}

void TfrmDlgParamRelCustomLucratividade::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgParamRelPeriodo::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != 0) return;
    if (edtCodParticipante->hasFocus())
        PesquisarParticipante();
    else if (edtCodVendedor && edtCodVendedor->hasFocus())
        spdFindVendedor->click();
    else if (edtNumPedido->hasFocus())
        PesquisarPedido();
    else if (edtCodigoProduto->hasFocus())
        PesquisarProduto();
    else
        return;
    Key = 0;
}

QVariant TfrmDlgParamRelCustomLucratividade::Cliente() const {
    const int c = Numero(*edtCodParticipante);
    return c > 0 ? QVariant(c) : QVariant();
}

QVariant TfrmDlgParamRelCustomLucratividade::Pedido() const {
    const QString tipo = FTiposPedido.value(cboTipoPedido->currentIndex());
    const int numero = Numero(*edtNumPedido);
    if (tipo.isEmpty() || numero <= 0) return {};
    return uLucratividadeDocumentos::IdPedido(tipo, numero);
}

QVariant TfrmDlgParamRelCustomLucratividade::Produto() const {
    if (edtCodigoProduto->Text().trimmed().isEmpty() || FProduto.isEmpty()) return {};
    return FProduto;
}

// ---------------------------------------------------------------------------------------------------------------

TfrmDlgParamRelLucratividadeVendas::TfrmDlgParamRelLucratividadeVendas(QWidget* Owner)
    : TfrmDlgParamRelCustomLucratividade(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelLucratividadeVendas"));
    SetCaption(QStringLiteral("Lucratividade das Vendas"));
    SetClientSize(600, 380);
    auto* g = new QGridLayout;
    int L = 0;
    cboTipoRel = new QComboBox(Corpo());
    cboTipoRel->setObjectName(QStringLiteral("cboTipoRel"));
    cboTipoRel->addItems({QString::fromUtf8("Sintético"), QString::fromUtf8("Analítico")});
    g->addWidget(new QLabel(QString::fromUtf8("Tipo Relatório"), Corpo()), L, 0);
    g->addWidget(cboTipoRel, L++, 1, 1, 3);
    CriarCampos(*g, L, true, {QStringLiteral("(Todos)"), QString::fromUtf8("Pré-Venda"), QStringLiteral("DAV")},
                {QString(), TTiposPedidos::PreVenda(), TTiposPedidos::DAV()});
    cboModelo = new QComboBox(Corpo());
    cboModelo->setObjectName(QStringLiteral("cboModelo"));
    for (const char* m : Modelos) cboModelo->addItem(QString::fromUtf8(m));
    edtNumDoc = new TztEdit(Corpo(), QStringLiteral("edtNumDoc"));
    edtNumDoc->setMaximumWidth(100);
    g->addWidget(new QLabel(QStringLiteral("Modelo"), Corpo()), L, 0);
    g->addWidget(cboModelo, L++, 1, 1, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Nº Documento"), Corpo()), L, 0);
    g->addWidget(edtNumDoc, L++, 1);
    Ligar(cboModelo, &QComboBox::currentIndexChanged, this, &TfrmDlgParamRelLucratividadeVendas::cboModeloChange);
    cboModeloChange();
    static_cast<QVBoxLayout*>(Corpo()->layout())->insertLayout(1, g);
}

void TfrmDlgParamRelLucratividadeVendas::cboModeloChange() {
    const bool escolhido = cboModelo->currentIndex() > 0;
    edtNumDoc->setEnabled(escolhido);
    const QString modelo = cboModelo->currentText().left(2);
    edtNumDoc->SetMaxLength(modelo == QLatin1String("55") || modelo == QLatin1String("65") ? 9 : 6);
}

void TfrmDlgParamRelLucratividadeVendas::ObterParametros(QVariant& Parametros) {
    QVariantList p(7);
    p[0] = cboTipoRel->currentIndex();
    p[1] = Cliente();
    if (Numero(*edtNumDoc) > 0) p[2] = edtNumDoc->Text().trimmed();
    if (cboModelo->currentIndex() > 0) p[3] = cboModelo->currentText().left(2);
    p[4] = Pedido();
    p[5] = Produto();
    if (const int v = Numero(*edtCodVendedor); v != 0) p[6] = v;
    Parametros = p;
}

// ---------------------------------------------------------------------------------------------------------------

TfrmDlgParamRelLucratividadePedidos::TfrmDlgParamRelLucratividadePedidos(QWidget* Owner)
    : TfrmDlgParamRelCustomLucratividade(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelLucratividadePedidos"));
    SetCaption(QStringLiteral("Lucratividade das Pedidos"));
    SetClientSize(600, 300);
    auto* g = new QGridLayout;
    int L = 0;
    CriarCampos(*g, L, false, {QString::fromUtf8("Pré-Venda"), QStringLiteral("DAV")},
                {TTiposPedidos::PreVenda(), TTiposPedidos::DAV()});
    cboTipoPedido->setCurrentIndex(1);
    static_cast<QVBoxLayout*>(Corpo()->layout())->insertLayout(1, g);
}

void TfrmDlgParamRelLucratividadePedidos::ObterParametros(QVariant& Parametros) {
    Parametros = QVariantList{Cliente(), Pedido(), Produto()};
}

void TfrmDlgParamRelLucratividadePedidos::Abrir() {
    TFormPtr<TfrmDlgParamRelLucratividadePedidos> f(TForm::Create<TfrmDlgParamRelLucratividadePedidos>());
    f->DefinirExecutor(&TqrLucratividadeDosPedidos::Executar);
    f->ShowModal();
}
