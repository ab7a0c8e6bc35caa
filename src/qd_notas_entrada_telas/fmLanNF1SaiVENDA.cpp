#include "fmLanNF1SaiVENDA.h"

#include <ztDBEdits.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TfrmLanNF1SaiVenda::TfrmLanNF1SaiVenda(QWidget* Owner) : TfrmCustomLanNotaFiscalSaiVenda(Owner) {
    DireitoSaida = QStringLiteral("NOTASSAIDA");
    setObjectName(QStringLiteral("frmLanNF1SaiVenda"));
    SetCaption(QString::fromUtf8("Lançamento de Nota Fiscal de Venda - Modelo 1"));
    edtNumNota->setMaxLength(6);
    PintarSomenteLeitura(edtCodParticipante, false);
    edtChaveAcesso->setVisible(false);
    for (QLabel* r : findChildren<QLabel*>())
        if (r->buddy() == edtChaveAcesso) r->setVisible(false);
    // "NUMEROS DE SEGURANÇA": a model-1 note names its forms and its AIDF.
    gbNumerosSeguranca = new QGroupBox(QString::fromUtf8("NUMEROS DE SEGURANÇA"), tsGeral);
    gbNumerosSeguranca->setObjectName(QStringLiteral("gbNumerosSeguranca"));
    auto* linha = new QHBoxLayout(gbNumerosSeguranca);
    for (auto [nome, campo, rotulo] :
         {std::tuple{"edtFormIni", "FORM_INI", "Formulário Inicial:"}, {"edtFormFin", "FORM_FIN", "Formulário Final:"},
          {"edtSelo", "SELO", "Selo Inicial:"}, {"edtSeloFin", "SELO_FIN", "Selo Final:"}, {"edtAIDF", "AIDF", "AIDF:"}}) {
        auto* e = new TDBEdit(gbNumerosSeguranca, QLatin1String(nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(campo));
        e->setFixedWidth(90);
        auto* r = new QLabel(QString::fromUtf8(rotulo), gbNumerosSeguranca);
        r->setBuddy(e);
        linha->addWidget(r);
        linha->addWidget(e);
    }
    linha->addStretch(1);
    if (auto* grade = qobject_cast<QGridLayout*>(tsGeral->layout())) {
        const int fim = grade->rowCount();
        grade->setRowStretch(fim - 1, 0);
        grade->addWidget(gbNumerosSeguranca, fim, 0);
        grade->setRowStretch(fim + 1, 1);
    }
}

TfrmLanNF1SaiVenda::~TfrmLanNF1SaiVenda() = default;

QString TfrmLanNF1SaiVenda::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NF DE VENDA");
}
