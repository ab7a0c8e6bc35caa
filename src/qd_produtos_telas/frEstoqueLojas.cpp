#include "frEstoqueLojas.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Math.h>
#include <uVarConst.h>

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace frEstoqueLojas_impl {

TztEdit* CampoLojaSomenteLeitura(QWidget* Pai, const char* Nome, int Largura) {
    auto* e = new TztEdit(Pai, QString::fromLatin1(Nome));
    e->SetReadOnly(true);
    if (Largura > 0) e->setMinimumWidth(Largura);
    return e;
}

}  // namespace frEstoqueLojas_impl

using namespace frEstoqueLojas_impl;

TfmeEstoqueLojas::TfmeEstoqueLojas(QWidget* Owner) : TFrame(Owner), FModel(std::make_shared<TConsultaEstoqueLojasModel>()) {
    setObjectName(QStringLiteral("fmeEstoqueLojas"));
    auto* vertical = new QVBoxLayout(this);
    vertical->setContentsMargins(4, 4, 4, 4);
    auto* campos = new QGridLayout;
    edtCodigo = CampoLojaSomenteLeitura(this, "edtCodigo", 110);
    edtDescricao = CampoLojaSomenteLeitura(this, "edtDescricao", 320);
    edtReferencia = CampoLojaSomenteLeitura(this, "edtReferencia", 160);
    edtCodigoBarras = CampoLojaSomenteLeitura(this, "edtCodigoBarras", 160);
    const struct {
        const char* Rotulo;
        TztEdit* Campo;
        int Linha, Coluna;
    } rotulos[] = {{"Código", edtCodigo, 0, 0},
                   {"Descrição", edtDescricao, 0, 1},
                   {"Referência", edtReferencia, 2, 0},
                   {"Cód. Barras", edtCodigoBarras, 2, 1}};
    for (const auto& r : rotulos) {
        auto* l = new QLabel(QString::fromUtf8(r.Rotulo), this);
        l->setBuddy(r.Campo);
        campos->addWidget(l, r.Linha, r.Coluna);
        campos->addWidget(r.Campo, r.Linha + 1, r.Coluna);
    }
    campos->setColumnStretch(1, 1);
    vertical->addLayout(campos);

    dsEstoque.SetDataSet(&FModel->GetDataSet());
    dbgEstoque = new TDBGrid(this, QStringLiteral("dbgEstoque"));
    dbgEstoque->SetReadOnly(true);
    dbgEstoque->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    dbgEstoque->SetDataSource(&dsEstoque);
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
    } colunas[] = {{"NOME_EMPRESA", "Loja", 170},          {"DESC_STATUS", "Status", 100},
                   {"NESTOQATUAL", "Qtde", 80},             {"NPRECOVENDA", "Pr. Varejo AP", 110},
                   {"DULT_ATLZ_PRECO", "Ult. Atlz. Preço", 110}, {"DULTIMACOMPRA", "Últ. Compra", 100}};
    for (const auto& c : colunas) dbgEstoque->Columns().Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);
    dbgEstoque->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        TDataSet& ds = FModel->GetDataSet();
        const int status = ds.FieldByName(QStringLiteral("cod_status")).AsInteger();
        if (status == TStatusServicoRemoto::Consultando() || status == TStatusServicoRemoto::Inacessivel()) Estilo.Background = QColor(0xC0, 0xC0, 0xC0);
        if (ds.FieldByName(QStringLiteral("id")).AsInteger() == 0) {
            Estilo.Background = palette().color(QPalette::Button);
            Estilo.Bold = true;
        }
    };
    TColumns& cols = dbgEstoque->Columns();
    cols[cols.IndexOf(QStringLiteral("DESC_STATUS"))].SetRodapeTexto(QStringLiteral("Total  "));
    ColunaQtde().SetRodapeTexto(QStringLiteral("0"));
    vertical->addWidget(dbgEstoque, 1);

    gauProgress = new QProgressBar(this);
    gauProgress->setObjectName(QStringLiteral("gauProgress"));
    gauProgress->setRange(0, 1);
    gauProgress->setValue(0);
    vertical->addWidget(gauProgress);

    FModel->SetOnProgresso([this](IConsultaEstoqueLojasModel&) { ProgressoAlterado(); });
    FModel->SetOnConsultaIniciada([this](IConsultaEstoqueLojasModel&) { ConsultaIniciada(); });
    FModel->SetOnConcluido([this](IConsultaEstoqueLojasModel&) { ConsultaConcluida(); });
}

TfmeEstoqueLojas::~TfmeEstoqueLojas() {
    FModel->SetOnProgresso(nullptr);
    FModel->SetOnConsultaIniciada(nullptr);
    FModel->SetOnConcluido(nullptr);
    dbgEstoque->SetDataSource(nullptr);
    dsEstoque.SetDataSet(nullptr);
    // Waits for the stores still being asked; their answers reach only the model.
    FModel.reset();
}

void TfmeEstoqueLojas::Consultar(const QString& CodProduto) { FModel->Consultar(CodProduto); }

void TfmeEstoqueLojas::ProgressoAlterado() {
    edtCodigo->SetText(FModel->GetCodProduto());
    edtDescricao->SetText(FModel->GetDescricao());
    edtReferencia->SetText(FModel->GetReferencia());
    edtCodigoBarras->SetText(FModel->GetCodBarras());
    dbgEstoque->setCursor(FModel->GetCarregando() ? Qt::WaitCursor : Qt::ArrowCursor);
    gauProgress->setValue(std::min(FModel->GetQtdeConsultadas(), gauProgress->maximum()));
    // The model's total, not a sum of the rows: a store still being asked
    // counts when it answers, not before.
    ColunaQtde().SetRodapeTexto(FormatFloat(QStringLiteral("#,##0.####"), FModel->GetEstoqueTotal()));
}

TColumn& TfmeEstoqueLojas::ColunaQtde() {
    TColumns& cols = dbgEstoque->Columns();
    return cols[cols.IndexOf(QStringLiteral("NESTOQATUAL"))];
}

void TfmeEstoqueLojas::ConsultaIniciada() {
    gauProgress->setRange(0, FModel->GetQtdeLojas());
    gauProgress->setValue(std::min(FModel->GetQtdeConsultadas(), gauProgress->maximum()));
}

void TfmeEstoqueLojas::ConsultaConcluida() { gauProgress->setValue(0); }
