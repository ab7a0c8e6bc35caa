#include "frConfigImpressora.h"

#include "uControlesConfiguracoes.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <Servicos.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>

namespace frConfigImpressora_impl {

using ControlesConfiguracoes::NovoRotulo;

QComboBox* NovaLista(QWidget* Pai, const char* Nome, const QString& Dica, const QStringList& Itens) {
    QComboBox* lista = ControlesConfiguracoes::NovaLista(Pai, QString::fromLatin1(Nome), Itens);
    lista->setToolTip(Dica);
    return lista;
}

TztEdit* NovaEdicaoInteira(QWidget* Pai, const char* Nome, const QString& Inicial) {
    auto* edicao = new TztEdit(Pai, QString::fromLatin1(Nome));
    edicao->SetEditStyle(esInteger);
    edicao->SetText(Inicial);
    edicao->setFixedWidth(50);
    return edicao;
}

// A checked radio button of an exclusive pair cannot be unchecked alone.
void Desmarcar(QRadioButton* Botao) {
    Botao->setAutoExclusive(false);
    Botao->setChecked(false);
    Botao->setAutoExclusive(true);
}

// Selects the item equal to Texto (case aside, as the old lists matched), or none.
void Selecionar(QComboBox* Lista, const QString& Texto) {
    Lista->setCurrentIndex(Texto.isEmpty() ? -1 : Lista->findText(Texto, Qt::MatchFixedString));
}

}  // namespace frConfigImpressora_impl

TfmeConfigImpressora::TfmeConfigImpressora(QWidget* Owner) : TFrame(Owner) {
    CriarComponentes();
    Loaded();
}

void TfmeConfigImpressora::CriarComponentes() {
    using namespace frConfigImpressora_impl;
    setObjectName(QStringLiteral("fmeImpressora"));

    cboModeloImpressora = NovaLista(this, "cboModeloImpressora", QStringLiteral("Modelo da impressora"),
                                    {QStringLiteral("Driver Genérico / Outros"), QStringLiteral("Daruma Térmica"),
                                     QStringLiteral("Elgin Térmica"), QStringLiteral("Bematech Térmica")});
    cboModeloImpressora->setCurrentIndex(-1);
    lblModeloImpressora = NovoRotulo(this, QStringLiteral("lblModeloImpressora"), QStringLiteral("Modelo impressora"),
                                     cboModeloImpressora);

    grpTipoComunicacao = new QGroupBox(QStringLiteral("Tipo de Comunicação"), this);
    grpTipoComunicacao->setObjectName(QStringLiteral("grpTipoComunicacao"));
    radSerial = new QRadioButton(QStringLiteral("Serial"), grpTipoComunicacao);
    radSerial->setObjectName(QStringLiteral("radSerial"));
    radSerial->setToolTip(QStringLiteral("Comunicação serial"));
    radSpooler = new QRadioButton(QStringLiteral("Spooler"), grpTipoComunicacao);
    radSpooler->setObjectName(QStringLiteral("radSpooler"));
    radSpooler->setToolTip(QStringLiteral("Spooler de impressão do windows"));
    QStringList portas;
    for (int i = 1; i <= 20; ++i) portas << QStringLiteral("COM%1").arg(i);
    cboPortaSerial =
        NovaLista(grpTipoComunicacao, "cboPortaSerial", QStringLiteral("Porta de comunicação serial"), portas);
    lblPortaImpressora =
        NovoRotulo(grpTipoComunicacao, QStringLiteral("lblPortaImpressora"), QStringLiteral("Porta:"), cboPortaSerial);
    cboBaudRateImpressora = NovaLista(
        grpTipoComunicacao, "cboBaudRateImpressora", QString(),
        {QStringLiteral("300"), QStringLiteral("600"), QStringLiteral("1200"), QStringLiteral("2400"),
         QStringLiteral("4800"), QStringLiteral("9600"), QStringLiteral("14400"), QStringLiteral("19200"),
         QStringLiteral("28800"), QStringLiteral("38400"), QStringLiteral("57600"), QStringLiteral("115200")});
    cboBaudRateImpressora->setCurrentText(QStringLiteral("9600"));
    lblBitsPorSegundoImpressora = NovoRotulo(grpTipoComunicacao, QStringLiteral("lblBitsPorSegundoImpressora"),
                                             QStringLiteral("Velocidade da porta - Baud Rate"), cboBaudRateImpressora);
    auto* grade = new QGridLayout(grpTipoComunicacao);
    grade->setContentsMargins(8, 4, 8, 6);
    grade->setVerticalSpacing(2);
    grade->addWidget(radSerial, 0, 0);
    grade->addWidget(radSpooler, 1, 0);
    grade->addWidget(lblPortaImpressora, 0, 1);
    grade->addWidget(cboPortaSerial, 1, 1);
    grade->addWidget(lblBitsPorSegundoImpressora, 0, 2);
    grade->addWidget(cboBaudRateImpressora, 1, 2);
    grade->setColumnStretch(2, 1);

    cboImpPadrao = NovaLista(this, "cboImpPadrao", QStringLiteral("Impressora padrão"), {});
    lblImpPadrao =
        NovoRotulo(this, QStringLiteral("lblImpPadrao"), QStringLiteral("Impressora padrão (Spooler)"), cboImpPadrao);
    edtQtdeLinhasAvancar = NovaEdicaoInteira(this, "edtQtdeLinhasAvancar", QStringLiteral("0"));
    lblQtdeLinhasAvancar = NovoRotulo(this, QStringLiteral("lblQtdeLinhasAvancar"),
                                      QStringLiteral("Qtde linhas avançar "), edtQtdeLinhasAvancar);
    chkAtivarGuilhotina = new QCheckBox(QStringLiteral("Ativar guilhotina"), this);
    chkAtivarGuilhotina->setObjectName(QStringLiteral("chkAtivarGuilhotina"));
    chkAtivarGuilhotina->setChecked(true);
    chkPreVisualizar = new QCheckBox(QStringLiteral("Pré-Visualizar"), this);
    chkPreVisualizar->setObjectName(QStringLiteral("chkPreVisualizar"));
    edtQtdeVias = NovaEdicaoInteira(this, "edtQtdeVias", QStringLiteral("1"));
    lblQtdeVias = NovoRotulo(this, QStringLiteral("lblQtdeVias"), QStringLiteral("Qtde vias"), edtQtdeVias);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(2);
    layout->setHorizontalSpacing(8);
    layout->addWidget(lblModeloImpressora, 0, 0, 1, 3);
    layout->addWidget(cboModeloImpressora, 1, 0, 1, 3);
    layout->addWidget(grpTipoComunicacao, 2, 0, 1, 3);
    layout->addItem(new QSpacerItem(0, 4), 3, 0);
    layout->addWidget(lblImpPadrao, 4, 0, 1, 3);
    layout->addWidget(cboImpPadrao, 5, 0, 1, 3);
    layout->addItem(new QSpacerItem(0, 4), 6, 0);
    layout->addWidget(lblQtdeLinhasAvancar, 7, 0);
    layout->addWidget(lblQtdeVias, 7, 1);
    layout->addWidget(edtQtdeLinhasAvancar, 8, 0);
    layout->addWidget(edtQtdeVias, 8, 1);
    layout->addWidget(chkAtivarGuilhotina, 7, 2);
    layout->addWidget(chkPreVisualizar, 8, 2);
    layout->setColumnStretch(2, 1);

    // The user's changes only: what the frame sets itself is covered by Ativo.
    Ligar(cboModeloImpressora, &QComboBox::activated, this, &TfmeConfigImpressora::cboModeloImpressoraChange);
    for (QComboBox* lista : {cboImpPadrao, cboPortaSerial, cboBaudRateImpressora})
        Ligar(lista, &QComboBox::activated, this, &TfmeConfigImpressora::cboPortaSerialChange);
    for (TztEdit* edicao : {edtQtdeLinhasAvancar, edtQtdeVias})
        Ligar(edicao, &QLineEdit::textEdited, this, &TfmeConfigImpressora::cboPortaSerialChange);
    for (QAbstractButton* botao :
         std::initializer_list<QAbstractButton*>{radSerial, radSpooler, chkAtivarGuilhotina, chkPreVisualizar})
        Ligar(botao, &QAbstractButton::clicked, this, &TfmeConfigImpressora::radSerialClick);

    setTabOrder(cboModeloImpressora, radSerial);
    setTabOrder(radSerial, radSpooler);
    setTabOrder(radSpooler, cboPortaSerial);
    setTabOrder(cboPortaSerial, cboBaudRateImpressora);
    setTabOrder(cboBaudRateImpressora, cboImpPadrao);
    setTabOrder(cboImpPadrao, edtQtdeLinhasAvancar);
    setTabOrder(edtQtdeLinhasAvancar, edtQtdeVias);
    setTabOrder(edtQtdeVias, chkAtivarGuilhotina);
    setTabOrder(chkAtivarGuilhotina, chkPreVisualizar);
}

void TfmeConfigImpressora::Loaded() {
    cboImpPadrao->addItems(TServicos::Impressao().Impressoras());
    cboImpPadrao->setCurrentIndex(-1);
    edtQtdeLinhasAvancar->SetAsInteger(3);
    chkAtivarGuilhotina->setChecked(true);
    ModoCompleto();
}

QString TfmeConfigImpressora::GetImpressora() const { return cboImpPadrao->currentText(); }
int TfmeConfigImpressora::GetModelo() const { return cboModeloImpressora->currentIndex(); }
int TfmeConfigImpressora::GetTipoComunicacao() const { return radSerial->isChecked() ? 0 : 1; }
QString TfmeConfigImpressora::GetPorta() const { return cboPortaSerial->currentText(); }
QString TfmeConfigImpressora::GetVelocidade() const { return cboBaudRateImpressora->currentText(); }
int TfmeConfigImpressora::GetQtdeLinhasAvancar() const { return int(edtQtdeLinhasAvancar->AsInteger()); }
int TfmeConfigImpressora::GetQtdeVias() const { return int(edtQtdeVias->AsInteger()); }
bool TfmeConfigImpressora::GetAtivarGuilhotina() const { return chkAtivarGuilhotina->isChecked(); }
bool TfmeConfigImpressora::GetPreVisualizar() const { return chkPreVisualizar->isChecked(); }

void TfmeConfigImpressora::SetImpressora(const QString& Valor) {
    frConfigImpressora_impl::Selecionar(cboImpPadrao, Valor);
}

void TfmeConfigImpressora::SetModelo(int Valor) {
    cboModeloImpressora->setCurrentIndex(Valor);
    cboModeloImpressoraChange();
}

void TfmeConfigImpressora::SetTipoComunicacao(int Valor) {
    using frConfigImpressora_impl::Desmarcar;
    if (Valor == 0)
        radSerial->setChecked(true);
    else if (Valor == 1)
        radSpooler->setChecked(true);
    else {
        Desmarcar(radSerial);
        Desmarcar(radSpooler);
    }
}

void TfmeConfigImpressora::SetPorta(const QString& Valor) {
    frConfigImpressora_impl::Selecionar(cboPortaSerial, Valor);
}

void TfmeConfigImpressora::SetVelocidade(const QString& Valor) {
    frConfigImpressora_impl::Selecionar(cboBaudRateImpressora, Valor);
}

void TfmeConfigImpressora::SetQtdeLinhasAvancar(int Valor) { edtQtdeLinhasAvancar->SetAsInteger(Valor); }
void TfmeConfigImpressora::SetQtdeVias(int Valor) { edtQtdeVias->SetAsInteger(Valor); }
void TfmeConfigImpressora::SetAtivarGuilhotina(bool Valor) { chkAtivarGuilhotina->setChecked(Valor); }
void TfmeConfigImpressora::SetPreVisualizar(bool Valor) { chkPreVisualizar->setChecked(Valor); }

void TfmeConfigImpressora::Limpar() {
    Ativo = false;
    const auto ativar = qScopeGuard([this] { Ativo = true; });
    cboModeloImpressora->setCurrentIndex(0);
    radSpooler->setChecked(true);
    cboPortaSerial->setCurrentIndex(-1);
    cboBaudRateImpressora->setCurrentIndex(-1);
    edtQtdeLinhasAvancar->SetAsInteger(0);
    chkAtivarGuilhotina->setChecked(false);
    chkPreVisualizar->setChecked(false);
}

void TfmeConfigImpressora::ModoSomenteSpooler() {
    Ativo = false;
    const auto ativar = qScopeGuard([this] { Ativo = true; });
    cboModeloImpressora->setCurrentIndex(0);
    cboModeloImpressoraChange();
    cboModeloImpressora->setEnabled(false);
    radSpooler->setChecked(true);
    radSpooler->setEnabled(false);
    chkAtivarGuilhotina->setChecked(false);
}

void TfmeConfigImpressora::ModoCompleto() {
    Ativo = false;
    const auto ativar = qScopeGuard([this] { Ativo = true; });
    cboModeloImpressoraChange();
    cboModeloImpressora->setEnabled(true);
    radSpooler->setEnabled(true);
}

void TfmeConfigImpressora::Notificar() {
    if (FOnAlterado) FOnAlterado(this);
}

void TfmeConfigImpressora::cboModeloImpressoraChange() {
    const int i = cboModeloImpressora->currentIndex();
    const bool termica = i > 0;
    edtQtdeVias->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{edtQtdeLinhasAvancar, lblQtdeLinhasAvancar, chkAtivarGuilhotina,
                                                      radSerial, cboPortaSerial, cboBaudRateImpressora})
        w->setEnabled(termica);
    if (i == 0) frConfigImpressora_impl::Desmarcar(radSerial);
    chkPreVisualizar->setEnabled(i == 0);
    if (termica) {
        chkPreVisualizar->setChecked(false);
        edtQtdeVias->setEnabled(true);
        edtQtdeVias->SetAsInteger(1);
    }
    if (Ativo) Notificar();
}

void TfmeConfigImpressora::cboPortaSerialChange() {
    if (Ativo) Notificar();
}

void TfmeConfigImpressora::radSerialClick() {
    if (Ativo) Notificar();
}
