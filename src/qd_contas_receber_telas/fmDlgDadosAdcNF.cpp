#include "fmDlgDadosAdcNF.h"

#include <CustomEdit.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TfrmDlgDadosAdcNF::TfrmDlgDadosAdcNF(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

void TfrmDlgDadosAdcNF::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgDadosAdcNF"));
    SetCaption(QString::fromUtf8("Observação Complementar"));
    SetClientSize(520, 360);
    auto* coluna = new QVBoxLayout(Corpo());
    lblDadosAdicionais = new QLabel(QStringLiteral("Dados adicionais:"), Corpo());
    memDadosAdicionais = new TDBMemo(Corpo(), QStringLiteral("memDadosAdicionais"));
    memDadosAdicionais->SetDataField(QStringLiteral("AOBS_ADICIONAL"));
    lblDadosAdicionais->setBuddy(memDadosAdicionais);
    coluna->addWidget(lblDadosAdicionais);
    coluna->addWidget(memDadosAdicionais, 1);
    // The note's transport data: shown by the note screens only.
    grpDadosNota = new QGroupBox(QStringLiteral("Dados para a Nota"), Corpo());
    grpDadosNota->setObjectName(QStringLiteral("grpDadosNota"));
    auto* nota = new QFormLayout(grpDadosNota);
    const struct {
        const char* Rotulo;
        const char* Nome;
    } campos[] = {{"Volumes:", "edtVolumes"},         {"Transportador:", "edtTransportador"},
                  {"Espécie:", "edtVolumesEsp"},      {"Peso Bruto:", "edtPesoBruto"},
                  {"Peso Líquido:", "edtPesoLiq"},    {"Frete (1 Emitente, 2 Destinatário):", "edtFrete"},
                  {"Valor do Frete:", "edtValorFrete"}};
    for (const auto& c : campos) nota->addRow(QString::fromUtf8(c.Rotulo), new TztEdit(grpDadosNota, QLatin1String(c.Nome)));
    grpDadosNota->setVisible(false);
    coluna->addWidget(grpDadosNota);
    btnCancela->setVisible(false);
    btnAjuda->setVisible(false);
}

void TfrmDlgDadosAdcNF::SetDataSource(TDataSource* DataSource) { memDadosAdicionais->SetDataSource(DataSource); }
