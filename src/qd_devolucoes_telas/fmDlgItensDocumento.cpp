#include "fmDlgItensDocumento.h"

#include <DBGrids.h>
#include <Forms.h>
#include <Guard.h>
#include <uItensDocumento.h>
#include <ztButton.h>

#include <QEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace fmDlgItensDocumento_impl {

const struct {
    const char* Campo;
    int Tamanho;
    const char* Titulo;
    int Largura;
} Colunas[] = {
    {"ACODPRODUTO", 14, "Código", 100},
    {"AREFERENCIA", 100, "Referência", 120},
    {"ACODBARRAS", 14, "Código de Barras", 120},
    {"DESCR_SERVICO", 500, "Descrição", 330},
};

}  // namespace fmDlgItensDocumento_impl

using namespace fmDlgItensDocumento_impl;

TfrmDlgItensDocumento::TfrmDlgItensDocumento(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), cdsItens(this), dsItens(this) {
    CriarComponentes();
}

TfrmDlgItensDocumento::~TfrmDlgItensDocumento() = default;

void TfrmDlgItensDocumento::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgItensDocumento"));
    SetCaption(QStringLiteral("Lista de itens do documento"));
    SetClientSize(720, 420);
    btnAjuda->hide();

    for (const auto& c : Colunas) cdsItens.FieldDefs().Add(QLatin1String(c.Campo), ftString, c.Tamanho);
    cdsItens.CreateDataSet();
    dsItens.SetDataSet(&cdsItens);

    auto* vertical = new QVBoxLayout(Corpo());
    vertical->setContentsMargins(8, 8, 8, 4);
    auto* titulo = new QLabel(QStringLiteral("Lista de itens do documento"), Corpo());
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    vertical->addWidget(titulo);

    dbgItens = new TDBGrid(Corpo(), QStringLiteral("dbgItens"));
    dbgItens->SetDataSource(&dsItens);
    dbgItens->SetReadOnly(true);
    dbgItens->SetOptions(dbgItens->Options() | dgRowSelect);
    for (const auto& c : Colunas)
        dbgItens->Columns().Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);
    dbgItens->OnTitleClick = [this](TColumn& Coluna) { Guard([&] { OrdenarPorColuna(Coluna); }); };
    Ligar(dbgItens, &QAbstractItemView::doubleClicked, this, [this] {
        if (!cdsItens.IsEmpty()) btnOk->Click();
    });
    dbgItens->installEventFilter(this);
    vertical->addWidget(dbgItens, 1);
}

// Enter in the list chooses the line, as Ok would.
bool TfrmDlgItensDocumento::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == dbgItens && (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut))
        btnOk->setDefault(Event->type() == QEvent::FocusIn);
    return TfrmDlgOkCancelHelpApp::eventFilter(Watched, Event);
}

void TfrmDlgItensDocumento::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_RETURN && ActiveControl() == dbgItens) {
        Key = 0;
        btnOk->Click();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgItensDocumento::OrdenarPorColuna(TColumn& Coluna) {
    cdsItens.DisableControls();
    const auto liberar = qScopeGuard([&] { cdsItens.EnableControls(); });
    OrdenarPelaColuna(*dbgItens, Coluna);
}

int TfrmDlgItensDocumento::Carregar(int NotaId) {
    const TItensDocumento itens = uItensDocumento::Listar(NotaId);
    cdsItens.EmptyDataSet();
    for (const TItemDocumento& i : itens.Itens) {
        cdsItens.Append();
        cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(i.Codigo);
        cdsItens.FieldByName(QStringLiteral("AREFERENCIA")).SetAsString(i.Referencia);
        cdsItens.FieldByName(QStringLiteral("ACODBARRAS")).SetAsString(i.CodBarras);
        cdsItens.FieldByName(QStringLiteral("DESCR_SERVICO")).SetAsString(i.Descricao);
        cdsItens.Post();
    }
    cdsItens.First();
    SetCaption(QStringLiteral("Listagem de Itens do Documento: %1").arg(itens.ChaveAcesso));
    return int(itens.Itens.size());
}

bool TfrmDlgItensDocumento::ListarPorChave(const QString& ChaveAcesso, IBundlePtr& Dados) {
    Dados = std::make_shared<TBundle>();
    const int nota = uItensDocumento::NotaPorChave(ChaveAcesso);
    return nota > 0 && ListarPorNota(nota, Dados);
}

bool TfrmDlgItensDocumento::ListarPorNota(int NotaId, IBundlePtr& Dados) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgItensDocumento> dialogo(TForm::Create<TfrmDlgItensDocumento>());
    dialogo->Carregar(NotaId);
    if (dialogo->ShowModal() != mrOk || dialogo->cdsItens.IsEmpty()) return false;
    const auto texto = [&](const char* Campo) {
        return dialogo->cdsItens.FieldByName(QLatin1String(Campo)).AsString();
    };
    Dados->SetString(QStringLiteral("codigo"), texto("ACODPRODUTO"));
    Dados->SetString(QStringLiteral("descricao"), texto("DESCR_SERVICO"));
    Dados->SetString(QStringLiteral("referencia"), texto("AREFERENCIA"));
    Dados->SetString(QStringLiteral("cod_barras"), texto("ACODBARRAS"));
    return true;
}
