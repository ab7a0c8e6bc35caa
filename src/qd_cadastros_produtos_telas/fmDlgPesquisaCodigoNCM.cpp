#include "fmDlgPesquisaCodigoNCM.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <SysUtils.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaCodigoNCM::TfrmDlgPesquisaCodigoNCM(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaCodigoNCM"));
    SetCaption(QString::fromUtf8("Pesquisa Código NCM"));
    DefinirColunas({
        {"CODIGO", "Código", 90},
        {"DESCRICAO", "Descrição", 420},
    });
}

void TfrmDlgPesquisaCodigoNCM::FormCreate() {
    TfrmDlgPesquisaCodDesc::FormCreate();
    cboCampo->setCurrentIndex(CampoPorCodigo);
    CampoAlterado();
}

void TfrmDlgPesquisaCodigoNCM::CampoAlterado() {
    edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->SetAcceptChars(QString());
    edtWhat->SetMaxLength(cboCampo->currentIndex() == CampoPorCodigo ? 11 : 100);
}

// The codes are text ("84212100", "84212100-1"): a code is searched as a
// prefix like a description, never as a number.
void TfrmDlgPesquisaCodigoNCM::MontarSQL() {
    Query1.Campos = QStringLiteral("o.codigo, o.descricao");
    Query1.Tabelas = QStringLiteral("tabela_ncm o");
    Query1.Condicoes.Clear();
    const bool porCodigo = cboCampo->currentIndex() == CampoPorCodigo;
    OrdemAtual = porCodigo ? QStringLiteral("o.codigo") : QStringLiteral("o.descricao");
    const QString texto = edtWhat->Text().trimmed();
    if (texto.isEmpty()) return;
    if (porCodigo) {
        Query1.Condicoes.Add(QStringLiteral("cast(o.codigo as varchar(20)) like :codigo"));
        DefinirParametro(QStringLiteral("codigo"), TextoLike(texto));
    } else {
        // Rows typed before the description box upper-cased are found too.
        Query1.Condicoes.Add(QStringLiteral(
            "upper(cast(o.descricao as varchar(510) character set ISO8859_1) collate PT_BR) like :descricao"));
        DefinirParametro(QStringLiteral("descricao"), TextoLike(AnsiUpperCase(texto)));
    }
}

bool TfrmDlgPesquisaCodigoNCM::Pesquisar(IBundlePtr& Dados) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaCodigoNCM> dialogo(TForm::Create<TfrmDlgPesquisaCodigoNCM>());
    if (dialogo->ShowModal() != mrOk) return false;
    const QString descricao = dialogo->GetDescricao();
    Dados->SetString(QStringLiteral("codigo"), dialogo->GetCodigo().toString());
    Dados->SetString(QStringLiteral("nome"), descricao);
    Dados->SetString(QStringLiteral("descricao"), descricao);
    return true;
}
