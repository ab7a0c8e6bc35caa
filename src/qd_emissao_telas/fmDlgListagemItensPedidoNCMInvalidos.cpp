#include "fmDlgListagemItensPedidoNCMInvalidos.h"

#include <DBGrids.h>
#include <Guard.h>
#include <dmConnection.h>
#include <mxDCDBGridExport.h>
#include <uEmpresaAtual.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

TfrmDlgListagemItensPedidoNCMInvalidos::TfrmDlgListagemItensPedidoNCMInvalidos(QWidget* Owner)
    : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgListagemItensPedidoNCMInvalidos"));
    SetCaption(QString::fromUtf8("Produtos com classificação fiscal inválida"));
    SetClientSize(640, 360);
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(8, 8, 8, 4);
    lblAviso = new QLabel(
        QString::fromUtf8("Atenção, os produtos alistados abaixo não estão classificados corretamente. Por favor "
                          "corrija o código NCM de acordo com a tabela vigente, caso contrário, a carga tributária do "
                          "produtos não será calculada corretamente. Caso a dúvida persista poderá ser feito uma "
                          "consulta a SRF conforme a IN 230/2002."),
        Corpo());
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setWordWrap(true);
    lblAviso->setStyleSheet(QStringLiteral("color: red;"));
    layout->addWidget(lblAviso);
    dbgItens = new TDBGrid(Corpo(), QStringLiteral("dbgItens"));
    dbgItens->SetDataSource(&DSItens);
    dbgItens->Columns().Add(QStringLiteral("acodproduto"), QString::fromUtf8("Código")).SetWidth(90);
    dbgItens->Columns().Add(QStringLiteral("areferencia"), QString::fromUtf8("Referência")).SetWidth(110);
    dbgItens->Columns().Add(QStringLiteral("adescricao"), QString::fromUtf8("Descrição")).SetWidth(300);
    dbgItens->Columns().Add(QStringLiteral("class_fiscal"), QString::fromUtf8("Código NCM")).SetWidth(90);
    layout->addWidget(dbgItens, 1);
    chkCiente = new QCheckBox(
        QString::fromUtf8("Li o aviso, estou ciente das consequëncias e quero continuar mesmo assim."), Corpo());
    chkCiente->setObjectName(QStringLiteral("chkCiente"));
    layout->addWidget(chkCiente);

    // OK (and Enter) go on only once the warning is acknowledged.
    btnOk->SetDefault(true);
    btnOk->setEnabled(false);
    Ligar(chkCiente, &QCheckBox::toggled, btnOk, &QWidget::setEnabled);
    btnAjuda->SetCaption(QStringLiteral("Exportar"));
    Ligar(btnAjuda, &QPushButton::clicked, this, &TfrmDlgListagemItensPedidoNCMInvalidos::btnExportarClick);
    SetActiveControl(chkCiente);
}

TfrmDlgListagemItensPedidoNCMInvalidos::~TfrmDlgListagemItensPedidoNCMInvalidos() { dbgItens->SetDataSource(nullptr); }

bool TfrmDlgListagemItensPedidoNCMInvalidos::Abrir(int PedidoId) {
    FItens = Connection->GetSessao()->NovaConsulta();
    FItens->GetSQL().SetText(QStringLiteral(
        "select p.acodproduto, p.areferencia, p.adescricao, p.class_fiscal \r\nfrom itemspedido i \r\n"
        "inner join produtos p on (p.acodproduto = i.produto_id and p.acodempresa = i.acodempresa) \r\n"
        "left join tabela_ibptax_items ti on (ti.codigo = substring(p.class_fiscal from 1 for 8)) \r\n"
        "where p.class_fiscal is not null and ti.codigo is null and i.pedido_id = :pedido_id and "
        "i.acodempresa = :acodempresa \r\norder by i.item_id"));
    FItens->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(PedidoId);
    FItens->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    FItens->Open();
    DSItens.SetDataSet(FItens->GetDataSet());
    return !FItens->IsEmpty();
}

bool TfrmDlgListagemItensPedidoNCMInvalidos::Confirmar(int PedidoId) {
    TFormPtr<TfrmDlgListagemItensPedidoNCMInvalidos> dialogo(TForm::Create<TfrmDlgListagemItensPedidoNCMInvalidos>());
    if (!dialogo->Abrir(PedidoId)) return true;
    return dialogo->ShowModal() == mrOk;
}

void TfrmDlgListagemItensPedidoNCMInvalidos::btnExportarClick() {
    TmxDCDBGridExport exportador;
    exportador.SetDBGrid(dbgItens);
    exportador.Execute();
}
