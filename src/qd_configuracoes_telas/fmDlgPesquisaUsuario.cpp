#include "fmDlgPesquisaUsuario.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <uCriteriaImpl.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>

TfrmDlgPesquisaUsuario::TfrmDlgPesquisaUsuario(QWidget* Owner) : TfrmDlgPesquisaPessoa(Owner) {
    CriarComponentes();
}

void TfrmDlgPesquisaUsuario::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaUsuario"));
    SetCaption(QStringLiteral("Pesquisa Usuário"));
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Codigo"), QStringLiteral("Nome")});
    edtCodigo->SetDataField(QStringLiteral("ACODUSUARIO"));
    edtNome->SetDataField(QStringLiteral("ANOMEUSUARIO"));
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("ACODUSUARIO"), QStringLiteral("Código")).SetWidth(60);
    colunas.Add(QStringLiteral("ANOMEUSUARIO"), QStringLiteral("Nome")).SetWidth(300);
}

void TfrmDlgPesquisaUsuario::CampoAlterado() {
    TfrmDlgPesquisaPessoa::CampoAlterado();
    LimitarTexto(30);
}

void TfrmDlgPesquisaUsuario::MontarSQL() {
    Query1.Campos = QStringLiteral("o.acodusuario, o.anomeusuario");
    Query1.Tabelas = QStringLiteral("usuarios o");
    TRestricoesFactory restricoes;
    ICriteriaPtr criteria = TCriteriaFactory().NovaCriteria();
    if (!(Filtro & fpInativos))
        criteria->Add(restricoes.Sql(QStringLiteral("(coalesce(o.inativo, 'F') <> 'T')"), {}, ftVariant));
    if (Filtro & fpSoGrupos) criteria->Add(restricoes.Eq(QStringLiteral("o.tipo"), QStringLiteral("G"), ftString));
    if (Filtro & fpSoUsuarios) criteria->Add(restricoes.Eq(QStringLiteral("o.tipo"), QStringLiteral("U"), ftString));
    const QString texto = edtWhat->Text().trimmed();
    switch (cboCampo->currentIndex()) {
        case CampoPorCodigo:
            if (!texto.isEmpty()) {
                DefinirParametro(QStringLiteral("codigo"), StrToInt64(texto));
                criteria->Add(restricoes.Sql(QStringLiteral("(o.acodusuario = :codigo)"), {}, ftVariant));
            }
            OrdemAtual = QStringLiteral("o.acodusuario");
            break;
        case CampoPorNome:
            if (!texto.isEmpty()) {
                // The typed text goes in as a parameter.
                DefinirParametro(QStringLiteral("nome"), TextoLike(texto.toUpper()));
                criteria->Add(restricoes.Sql(QStringLiteral("(o.anomeusuario like :nome)"), {}, ftVariant));
            }
            OrdemAtual = QStringLiteral("o.anomeusuario");
            break;
        default:
            throw EOperacaoInvalida(QStringLiteral("Campo de Pesquisa não implementado"));
    }
    Query1.Condicoes.Clear();
    const QString where = criteria->GetWhere();
    if (!where.trimmed().isEmpty()) Query1.Condicoes.Add(where);
}

bool TfrmDlgPesquisaUsuario::PesquisarUsuario(IBundlePtr& Resultado, int Filtro) {
    Resultado = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaUsuario> dialogo(TForm::Create<TfrmDlgPesquisaUsuario>());
    dialogo->Filtro = Filtro;
    if (dialogo->ShowModal() != mrOk) return false;
    const TztIBQuery& q = dialogo->Query1;
    Resultado->SetInteger(QStringLiteral("codigo"), q.FieldByName(QStringLiteral("ACODUSUARIO")).AsInteger());
    Resultado->SetString(QStringLiteral("nome"), q.FieldByName(QStringLiteral("ANOMEUSUARIO")).AsString());
    return true;
}
