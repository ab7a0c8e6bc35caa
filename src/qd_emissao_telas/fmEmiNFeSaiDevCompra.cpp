#include "fmEmiNFeSaiDevCompra.h"

#include <ztDBEdits.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

TfrmEmiNFeSaiDevCompra::TfrmEmiNFeSaiDevCompra(QWidget* Owner) : TfrmEmiNFeSaiOutras(Owner) {
    setObjectName(QStringLiteral("frmEmiNFeSaiDevCompra"));
    SetCaption(QString::fromUtf8("Emissão de NF-e de devolução de Compra"));
    edtVrIPIDevolucao = new TDBEdit(tsGeral, QStringLiteral("edtVrIPIDevolucao"));
    edtVrIPIDevolucao->SetDataSource(&DSDados);
    edtVrIPIDevolucao->SetDataField(QStringLiteral("VR_IPI_DEVOLUCAO"));
    if (auto* grade = qobject_cast<QGridLayout*>(tsGeral->layout())) {
        auto* faixa = new QHBoxLayout;
        faixa->addWidget(new QLabel(QString::fromUtf8("Vr IPI Devolução"), tsGeral));
        faixa->addWidget(edtVrIPIDevolucao);
        faixa->addStretch(1);
        grade->addLayout(faixa, grade->rowCount(), 0, 1, -1);
    }
}

QString TfrmEmiNFeSaiDevCompra::ObterSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo in ('04') order by atipo,id");
}

void TfrmEmiNFeSaiDevCompra::cdsDadosNovaNota() {
    TfrmEmiNFeSaiOutras::cdsDadosNovaNota();
    cdsDados.FieldByName(QStringLiteral("FIN_NFE")).SetAsString(QStringLiteral("4"));
}
