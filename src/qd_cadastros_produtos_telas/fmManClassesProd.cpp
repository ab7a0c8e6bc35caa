#include "fmManClassesProd.h"

#include <DB.h>
#include <ztDBCtrls.h>

// The company's code travels with each row: it is half of a product's key,
// which the write-back needs to reach exactly the row moved.
TfrmManClassesProd::TfrmManClassesProd(QWidget* Owner) : TfrmCustomManGrupos(Owner) {
    setObjectName(QStringLiteral("frmManClassesProd"));
    SetCaption(QStringLiteral("Manutenção de classes de produto"));
    Definir(QStringLiteral("Classes"),
            QStringLiteral("select acodempresa, acodproduto, areferencia, adescricao, aclasse from produtos"),
            QStringLiteral("aclasse"));
    TColumns& colunas = dbgResultados->Columns();
    colunas.Add(QStringLiteral("ACODPRODUTO"), QStringLiteral("Código")).SetWidth(70);
    colunas.Add(QStringLiteral("AREFERENCIA"), QStringLiteral("Referência")).SetWidth(120);
    colunas.Add(QStringLiteral("ADESCRICAO"), QStringLiteral("Descrição")).SetWidth(300);
}

void TfrmManClassesProd::CarregarArvore() {
    CarregarGrupos(QStringLiteral("select acodclasse codigo, adescricao descricao from classes order by 2"));
}
