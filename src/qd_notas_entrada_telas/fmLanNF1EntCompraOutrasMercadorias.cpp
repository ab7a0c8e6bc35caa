#include "fmLanNF1EntCompraOutrasMercadorias.h"

#include <dmProdutos.h>
#include <dmSequencias.h>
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
}

QString TfrmLanNF1EntCompraOutrasMercadorias::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NF1 DE ENTRADA - COMPRA DE OUTRAS MERCADORIAS");
}

TfrmCustomLanNotaFiscalEnt::TClasseProdutos TfrmLanNF1EntCompraOutrasMercadorias::GetClasseProdutos() {
    return &ClasseProdutos<TProdutosEx>;
}

void TfrmLanNF1EntCompraOutrasMercadorias::PrepararGravacao() {
    TfrmLanEntCompra::PrepararGravacao();
    GerarNumeroNota();
}

void TfrmLanNF1EntCompraOutrasMercadorias::GerarNumeroNota() {
    TSequencias sequencias(FSessao->GetDatabase(), FSessao->GetTransaction());
    const int numero = sequencias.ProximoNumeroPorModelo(QStringLiteral("00"), 1, 1);
    edtNumNota->setText(QStringLiteral("%1").arg(numero, 6, 10, QLatin1Char('0')));
}

void TfrmLanNF1EntCompraOutrasMercadorias::AfterConstruction() {
    TfrmLanEntCompra::AfterConstruction();
    IniciarSetorOutrasMercadorias();
}
