#include "fmCadMetasVendasMecanicos.h"

#include "fmDlgPesquisaMecanico.h"

#include <CustomEdit.h>
#include <dmMecanicos.h>
#include <dmMetasVendaMecanicos.h>

#include <QLabel>
#include <QToolButton>

// The goals are the workshop's figures: the registry's rights apply here as
// in every other registry (insert, change and delete through the base's
// actions; looking a goal up needs the query right).
TfrmCadMetasVendaMecanicos::TfrmCadMetasVendaMecanicos(QWidget* Owner)
    : TfrmCustomCadMetas(Owner,
                         {"Cadastro de metas de venda dos mecânicos", "&Mecanico:", "Mecanico inválido",
                          "A meta para este mecânico neste ano já foi criada", "Mecanico inválido"},
                         {{QStringLiteral("PRODUTOS"), QStringLiteral("Produtos")},
                          {QStringLiteral("SERVICOS"), QString::fromUtf8("Serviços")}},
                         2018) {
    setObjectName(QStringLiteral("frmCadMetasVendaMecanicos"));
    SetChavePrograma(QStringLiteral("CAD_METAS_MECAN"));
    lblAno->setText(QStringLiteral("&Ano:"));
    edtVrProdutosAnual = edtTotalAno;
    edtVrServicosAnual = edtTotalAno2;
    tbImprimir->setVisible(false);
    actImprimir->OnUpdate = [](TAction& A) { A.setEnabled(false); };
    actFocusAno = new TAction(&ActionList1, QStringLiteral("actFocusAno"));
    actFocusAno->SetShortCut(QKeySequence(Qt::ALT | Qt::Key_A));
    actFocusAno->OnExecute = [this](TAction&) {
        if (edtAno->isEnabled()) edtAno->setFocus(Qt::ShortcutFocusReason);
    };
    actFocusMecanico = new TAction(&ActionList1, QStringLiteral("actFocusMecanico"));
    actFocusMecanico->SetShortCut(QKeySequence(Qt::ALT | Qt::Key_M));
    actFocusMecanico->OnExecute = [this](TAction&) {
        if (edtCodigo->isEnabled()) edtCodigo->setFocus(Qt::ShortcutFocusReason);
    };
}

TCustomMetas* TfrmCadMetasVendaMecanicos::CriarMetas(TDBContext Ctx) {
    FMetasMecanicos = new TMetasVendaMecanicos(nullptr, Ctx);
    return FMetasMecanicos;
}

bool TfrmCadMetasVendaMecanicos::BuscarChave(int Codigo, QString& Descricao) {
    TMecanicos mecanicos;
    if (Codigo == 0 || !mecanicos.FindByKey(Codigo)) return false;
    Descricao = mecanicos.GetNome();
    return true;
}

bool TfrmCadMetasVendaMecanicos::ExisteMeta(int Ano, int Codigo) {
    return TMetasVendaMecanicos::ExisteMeta(Ano, Codigo);
}

bool TfrmCadMetasVendaMecanicos::CarregarMeta(int Ano, int Codigo) {
    return FMetasMecanicos->FindByAnoMecanico(Ano, Codigo);
}

void TfrmCadMetasVendaMecanicos::DefinirChave(int Codigo) { FMetasMecanicos->SetCodMecanico(Codigo); }

bool TfrmCadMetasVendaMecanicos::PesquisarChave(IBundlePtr& Dados) {
    int codigo = 0;
    QString nome;
    if (!TfrmDlgPesquisaMecanico::Pesquisar(codigo, nome)) return false;
    Dados = std::make_shared<TBundle>();
    Dados->SetInteger(QStringLiteral("codigo"), codigo);
    Dados->SetString(QStringLiteral("nome"), nome);
    return true;
}
