#include "fmManGruposCliente.h"

#include <DB.h>
#include <ztDBCtrls.h>

TfrmManGruposCliente::TfrmManGruposCliente(QWidget* Owner) : TfrmCustomManGrupos(Owner) {
    setObjectName(QStringLiteral("frmManGruposCliente"));
    SetCaption(QStringLiteral("Manutenção de grupos de clientes"));
    Definir(QStringLiteral("Grupos"),
            QStringLiteral("select acodcliente, anome, coalesce(nullif(acgc,''), acpf) doc, grupo_id from cliente"),
            QStringLiteral("grupo_id"));
    TColumns& colunas = dbgResultados->Columns();
    colunas.Add(QStringLiteral("ACODCLIENTE"), QStringLiteral("Código")).SetWidth(70);
    colunas.Add(QStringLiteral("DOC"), QStringLiteral("Nº Documento")).SetWidth(130);
    colunas.Add(QStringLiteral("ANOME"), QStringLiteral("Nome")).SetWidth(300);
}

void TfrmManGruposCliente::CarregarArvore() {
    CarregarGrupos(QStringLiteral("select codigo, descricao from grupos_clientes order by 2"));
}
