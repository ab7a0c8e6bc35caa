#include "fmDlgParamRelPedidosPeriodo.h"

#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmClientes.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCore.h>
#include <uResumoVendas.h>
#include <uVarConst.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamRelPedidosPeriodo_impl {

const char* const TiposPedido[] = {"", "V", "P", "S"};
const char* const IndicadoresPresenca[] = {"", "1", "2", "3", "4", "5", "9"};

}  // namespace fmDlgParamRelPedidosPeriodo_impl

using namespace fmDlgParamRelPedidosPeriodo_impl;

TfrmDlgParamRelPedidosPeriodo::TfrmDlgParamRelPedidosPeriodo(QWidget* Owner, const QVariant& StatusFaturamento)
    : TfrmDlgParamRelPeriodo(Owner) {
    CriarComponentes();
    if (StatusFaturamento.toInt() == 2) {
        cbxStatusFat->setCurrentIndex(2);
        cbxStatusFat->setEnabled(false);
    }
}

void TfrmDlgParamRelPedidosPeriodo::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelPedidosPeriodo"));
    SetCaption(QString::fromUtf8("Listagem de pedidos no período"));
    SetClientSize(560, 480);
    SetKeyPreview(true);
    auto* g = new QGridLayout;
    const auto linha = [&](int L, const char* Rotulo, const char* Nome, QCheckBox*& Marca, TztEdit*& Cod,
                           TztEdit*& NomePessoa, std::function<void()> Buscar, std::function<QString(const QString&)> Nomear) {
        Marca = new QCheckBox(QString::fromUtf8(Rotulo), Corpo());
        Marca->setObjectName(QStringLiteral("chk") + QLatin1String(Nome));
        Cod = new TztEdit(Corpo(), QStringLiteral("edtCod") + QLatin1String(Nome));
        Cod->SetMaxLength(8);
        Cod->setMaximumWidth(80);
        QToolButton* busca = BotaoPesquisa(*Corpo(), QStringLiteral("spdFind") + QLatin1String(Nome), QString());
        NomePessoa = CampoDescricao(*Corpo(), QStringLiteral("edtNome") + QLatin1String(Nome));
        g->addWidget(Marca, L, 0);
        g->addWidget(Cod, L, 1);
        g->addWidget(busca, L, 2);
        g->addWidget(NomePessoa, L, 3);
        Ligar(busca, &QToolButton::clicked, this, std::move(Buscar));
        Ligar(Cod, &TztCustomEdit::Exit, this,
              [Cod, NomePessoa, Nomear = std::move(Nomear)] { NomePessoa->SetText(Nomear(Cod->Text())); });
    };
    const auto nomeVendedor = [](const QString& T) {
        QString nome;
        TVendedores::ObterNome(uResumoVendas::CodigoFiltro(T), nome);
        return nome;
    };
    const auto buscarVendedor = [](TztEdit** Cod, TztEdit** Nome, int Tipo) {
        return [Cod, Nome, Tipo] {
            int codigo = 0;
            QString nome;
            if (!TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, Tipo)) return;
            (*Cod)->SetText(QString::number(codigo));
            (*Nome)->SetText(nome);
        };
    };
    linha(0, "&Cliente", "Cliente", chkCliente, edtCodCliente, edtNomeCliente,
          [this] {
              IBundlePtr dados;
              if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
              edtCodCliente->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
              edtNomeCliente->SetText(dados->GetString(QStringLiteral("nome")));
          },
          [](const QString& T) {
              QString nome;
              const QVariant c = uResumoVendas::CodigoFiltro(T);
              if (!c.isNull()) TClientes::ObterNome(c.toInt(), nome);
              return nome;
          });
    linha(1, "&Vendedor", "Vendedor", chkVendedor, edtCodVendedor, edtNomeVendedor,
          buscarVendedor(&edtCodVendedor, &edtNomeVendedor, TfrmDlgPesquisaVendedor::fvVendedores), nomeVendedor);
    linha(2, "C&orretor", "Corretor", chkCorretor, edtCodCorretor, edtNomeCorretor,
          buscarVendedor(&edtCodCorretor, &edtNomeCorretor, TfrmDlgPesquisaVendedor::fvCorretores), nomeVendedor);
    g->setColumnStretch(3, 1);

    const auto combo = [&](int L, const char* Rotulo, const char* Nome, std::initializer_list<const char*> Itens) {
        return CampoEscolha(*Corpo(), *g, L, Rotulo, Nome, Itens, 3);
    };
    cbxTipo = combo(3, "Tipo", "cbxTipo", {"(Todos)", "DAV", "PV", "DAV-OS"});
    cbxStatusFat = combo(4, "Status Fatur.", "cbxStatusFat", {"(Todos)", "Ag. Faturamento", "Faturado"});
    cbxIndPres = combo(5, "Ind. Presença", "cbxIndPres",
                       {"(Todos)", "Operação presencial", "Operação não presencial, pela Internet",
                        "Operação não presencial, Teleatendimento", "Operação com entrega em domicílio",
                        "Operação presencial, fora do estabelecimento", "Operação não presencial, outros"});
    g->addWidget(new QLabel(QStringLiteral("Status"), Corpo()), 6, 0, Qt::AlignTop);
    ckbStatus = new QListWidget(Corpo());
    ckbStatus->setObjectName(QStringLiteral("ckbStatus"));
    ckbStatus->setViewMode(QListView::ListMode);
    ckbStatus->setFlow(QListView::TopToBottom);
    for (int i = 0; i < TStatusPedido::Count(); ++i) {
        auto* item = new QListWidgetItem(TStatusPedido::Descricao(i), ckbStatus);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    g->addWidget(ckbStatus, 6, 1, 1, 3);
    popStatus = new QMenu(this);
    popStatus->setObjectName(QStringLiteral("popStatus"));
    int comando = 0;
    for (const char* texto : {"Pendentes", "Apenas Cancelados", "Apenas Baixados", "Desmarcar todos", "Marcar todos"}) {
        QAction* a = popStatus->addAction(QLatin1String(texto));
        Ligar(a, &QAction::triggered, this, [this, comando] { MarcarStatus(comando); });
        ++comando;
    }
    ckbStatus->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(ckbStatus, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& Onde) { popStatus->popup(ckbStatus->viewport()->mapToGlobal(Onde)); });

    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Relatório"), Corpo());
    auto* h = new QHBoxLayout(tipo);
    radSintetico = new QRadioButton(QString::fromUtf8("Sintético"), tipo);
    radSintetico->setObjectName(QStringLiteral("radSintetico"));
    radAnalitico = new QRadioButton(QString::fromUtf8("Analítico"), tipo);
    radAnalitico->setObjectName(QStringLiteral("radAnalitico"));
    radAnalitico->setChecked(true);
    h->addWidget(radSintetico);
    h->addWidget(radAnalitico);
    g->addWidget(tipo, 7, 0, 1, 4);

    auto* corpo = static_cast<QVBoxLayout*>(Corpo()->layout());
    corpo->setContentsMargins(12, 8, 12, 4);
    corpo->insertLayout(1, g);
}

void TfrmDlgParamRelPedidosPeriodo::ObterParametros(QVariant& Parametros) {
    QVariantList p(8);
    if (chkCliente->isChecked()) {
        const QVariant c = uResumoVendas::CodigoFiltro(edtCodCliente->Text());
        QString nome;
        if (c.isNull() || !TClientes::ObterNome(c.toInt(), nome)) {
            edtCodCliente->setFocus();
            throw uAppCore::EValidationError(QString::fromUtf8("Informe um cliente válido e tente novamente"));
        }
        edtNomeCliente->SetText(nome);
        p[0] = c;
    }
    if (chkVendedor->isChecked())
        p[1] = VendedorInformado(*edtCodVendedor, *edtNomeVendedor,
                                 QString::fromUtf8("Informe um vendedor válido e tente novamente"));
    if (chkCorretor->isChecked())
        p[6] = VendedorInformado(*edtCodCorretor, *edtNomeCorretor,
                                 QString::fromUtf8("Informe um corretor válido e tente novamente"));
    if (cbxTipo->currentIndex() > 0) p[2] = QString::fromLatin1(fmDlgParamRelPedidosPeriodo_impl::TiposPedido[cbxTipo->currentIndex()]);
    QVariantList status;
    for (int i = 0; i < ckbStatus->count(); ++i)
        if (ckbStatus->item(i)->checkState() == Qt::Checked) status << TStatusPedido::Codigo(i);
    if (!status.isEmpty()) p[3] = status;
    if (cbxStatusFat->currentIndex() > 0) p[4] = cbxStatusFat->currentIndex();
    if (cbxIndPres->currentIndex() > 0) p[7] = QString::fromLatin1(IndicadoresPresenca[cbxIndPres->currentIndex()]);
    p[5] = radAnalitico->isChecked() ? 1 : 0;
    Parametros = p;
}

void TfrmDlgParamRelPedidosPeriodo::MarcarStatus(int Comando) {
    for (int i = 0; i < ckbStatus->count(); ++i) {
        const QString codigo = TStatusPedido::Codigo(i);
        const bool baixado = codigo == QLatin1String("B"), cancelado = codigo == QLatin1String("C");
        const bool marcar = Comando == 0   ? !baixado && !cancelado
                            : Comando == 1 ? cancelado
                            : Comando == 2 ? baixado
                                           : Comando == 4;
        ckbStatus->item(i)->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
    }
}
