#include "fmLanNF1EntCompraOutrasMercadorias.h"

#include <ztDBEdits.h>

#include <QGroupBox>
#include <QLineEdit>

TfrmLanNF1EntCompraOutrasMercadorias::TfrmLanNF1EntCompraOutrasMercadorias(QWidget* Owner) : TfrmLanEntCompra(Owner) {
    setObjectName(QStringLiteral("frmLanNF1EntCompraOutrasMercadorias"));
    SetCaption(QString::fromUtf8("Lançamento de NF-1 de entrada - COMPRA DE OUTRAS MERCADORIAS"));
    OcultarImportacaoXML();
    OcultarComRotulo(edtNumNota);
    edtChaveAcesso->setVisible(false);
    grpNumerosSeguranca->setVisible(true);
    VarianteEntrada = TGravacaoNotaEntrada::TVariante::OutrasMercadorias;
    NumeraNaGravacao = true;
}

QString TfrmLanNF1EntCompraOutrasMercadorias::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NF1 DE ENTRADA - COMPRA DE OUTRAS MERCADORIAS");
}

void TfrmLanNF1EntCompraOutrasMercadorias::GerarNumeroNota() {
    edtNumNota->setText(TGravacaoNotaEntrada::NumeroSemTalao(*FSessao));
}

void TfrmLanNF1EntCompraOutrasMercadorias::AfterConstruction() {
    TfrmLanEntCompra::AfterConstruction();
    IniciarSetorOutrasMercadorias();
}
