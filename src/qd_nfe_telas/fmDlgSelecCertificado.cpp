#include "fmDlgSelecCertificado.h"

#include <DateUtils.h>
#include <Guard.h>
#include <SysUtils.h>
#include <uAppCoreValidadores.h>
#include <ztButton.h>

#include <QBrush>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fmDlgSelecCertificado_impl {

enum TColuna { colTitular, colDocumento, colSerial, colValidade, colEmissor };

struct TTitular {
    QString Nome;
    QString Documento;  // formatted CNPJ or CPF; empty when the name carries none
};

// ICP-Brasil names the holder "NAME:CNPJ" (e-CNPJ) or "NAME:CPF" (e-CPF).
TTitular SepararTitular(const QString& Titular) {
    const qsizetype doisPontos = Titular.lastIndexOf(QLatin1Char(':'));
    if (doisPontos > 0) {
        const QString numero = Titular.mid(doisPontos + 1).trimmed();
        const QString nome = Titular.left(doisPontos).trimmed();
        if (numero.size() == 14 && TCNPJ::EhValido(numero, true)) {
            TCNPJ cnpj;
            cnpj.SetNumero(numero);
            return {nome, cnpj.NumeroFormatado()};
        }
        if (numero.size() == 11 && TCPF::EhValido(numero, true)) {
            TCPF cpf;
            cpf.SetNumero(numero);
            return {nome, cpf.NumeroFormatado()};
        }
    }
    return {Titular, {}};
}

bool Vencido(const TInfoCertificado& Certificado) {
    return Certificado.ValidoAte.isValid() && Certificado.ValidoAte < ToQDateTime(Now());
}

QTreeWidgetItem* NovaLinha(const TInfoCertificado& Certificado) {
    const TTitular titular = SepararTitular(Certificado.Titular);
    QString validade = Certificado.ValidoAte.toLocalTime().toString(QStringLiteral("dd/MM/yyyy"));
    if (Vencido(Certificado)) validade += QStringLiteral(" (vencido)");
    auto* linha = new QTreeWidgetItem(
        QStringList{titular.Nome, titular.Documento, Certificado.Serial, validade, Certificado.Emissor});
    linha->setData(colTitular, Qt::UserRole, Certificado.Serial);
    const QString arquivo = QDir::toNativeSeparators(Certificado.Arquivo);
    for (int coluna = colTitular; coluna <= colEmissor; ++coluna) {
        linha->setToolTip(coluna, arquivo);
        if (Vencido(Certificado)) linha->setForeground(coluna, QBrush(Qt::red));
    }
    return linha;
}

}  // namespace fmDlgSelecCertificado_impl

using namespace fmDlgSelecCertificado_impl;

TfrmDlgSelecCertificado::TfrmDlgSelecCertificado(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgSelecCertificado"));
    SetCaption(QStringLiteral("Certificado digital"));
    SetClientSize(760, 260);
    btnOk->SetCaption(QStringLiteral("OK"));
    btnOk->SetDefault(true);
    btnCancela->SetCaption(QStringLiteral("Cancelar"));
    btnAjuda->hide();

    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(8, 8, 8, 4);
    lblInstrucao = new QLabel(QStringLiteral("Escolha o certificado digital que assina as notas fiscais eletrônicas "
                                             "(os vencidos aparecem em vermelho):"),
                              Corpo());
    lblInstrucao->setObjectName(QStringLiteral("lblInstrucao"));
    lblInstrucao->setWordWrap(true);
    lvCertificados = new QTreeWidget(Corpo());
    lvCertificados->setObjectName(QStringLiteral("lvCertificados"));
    lvCertificados->setRootIsDecorated(false);
    lvCertificados->setUniformRowHeights(true);
    lvCertificados->setAllColumnsShowFocus(true);
    lvCertificados->setSelectionMode(QAbstractItemView::SingleSelection);
    lvCertificados->setHeaderLabels({QStringLiteral("Titular"), QStringLiteral("CNPJ/CPF"),
                                     QStringLiteral("Número de série"), QStringLiteral("Válido até"),
                                     QStringLiteral("Emissor")});
    // Every column fits its texts and the holder's name takes what is left.
    QHeaderView* cabecalho = lvCertificados->header();
    cabecalho->setStretchLastSection(false);
    cabecalho->setSectionResizeMode(QHeaderView::ResizeToContents);
    cabecalho->setSectionResizeMode(colTitular, QHeaderView::Stretch);
    lblInstrucao->setBuddy(lvCertificados);
    layout->addWidget(lblInstrucao);
    layout->addWidget(lvCertificados, 1);
    btnOk->setEnabled(false);

    Ligar(lvCertificados, &QTreeWidget::itemSelectionChanged, this, &TfrmDlgSelecCertificado::lvCertificadosSelecao);
    Ligar(lvCertificados, &QTreeWidget::itemDoubleClicked, this, &TfrmDlgSelecCertificado::lvCertificadosDuploClique);
}

bool TfrmDlgSelecCertificado::Escolher(const QList<TInfoCertificado>& Certificados, QString& Serial) {
    TFormPtr<TfrmDlgSelecCertificado> dialogo(TForm::Create<TfrmDlgSelecCertificado>());
    dialogo->CarregarCertificados(Certificados);
    if (dialogo->ShowModal() != mrOk || dialogo->SerialEscolhido().isEmpty()) return false;
    Serial = dialogo->SerialEscolhido();
    return true;
}

void TfrmDlgSelecCertificado::CarregarCertificados(const QList<TInfoCertificado>& Certificados) {
    lvCertificados->clear();
    QTreeWidgetItem* inicial = nullptr;
    for (const TInfoCertificado& certificado : Certificados) {
        QTreeWidgetItem* linha = NovaLinha(certificado);
        lvCertificados->addTopLevelItem(linha);
        if (!inicial && !Vencido(certificado)) inicial = linha;
    }
    if (!inicial) inicial = lvCertificados->topLevelItem(0);
    if (inicial) lvCertificados->setCurrentItem(inicial);
    SetActiveControl(lvCertificados);
}

QString TfrmDlgSelecCertificado::SerialEscolhido() const {
    const QList<QTreeWidgetItem*> escolhidos = lvCertificados->selectedItems();
    return escolhidos.isEmpty() ? QString() : escolhidos.first()->data(colTitular, Qt::UserRole).toString();
}

void TfrmDlgSelecCertificado::lvCertificadosSelecao() { btnOk->setEnabled(!SerialEscolhido().isEmpty()); }

void TfrmDlgSelecCertificado::lvCertificadosDuploClique() { btnOk->Click(); }
