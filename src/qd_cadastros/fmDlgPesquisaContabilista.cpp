#include "fmDlgPesquisaContabilista.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <uCriteriaImpl.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>

TfrmDlgPesquisaContabilista::TfrmDlgPesquisaContabilista(QWidget* Owner) : TfrmDlgPesquisaPessoa(Owner) {
    CriarComponentes();
}

void TfrmDlgPesquisaContabilista::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaContabilista"));
    SetCaption(QStringLiteral("Pesquisa de Contabilistas"));
    edtCodigo->SetDataField(QStringLiteral("CODIGO"));
    edtNome->SetDataField(QStringLiteral("NOME"));
    DefinirColunas({
        {"CODIGO", "Código", 60},
        {"NOME", "Nome", 300},
        {"CRC", "CRC", 100},
        {"CPF", "CPF", 100},
    });
}

void TfrmDlgPesquisaContabilista::CampoAlterado() {
    TfrmDlgPesquisaPessoa::CampoAlterado();
    LimitarTexto(100);
}

void TfrmDlgPesquisaContabilista::MontarSQL() {
    Query1.Campos = QStringLiteral("o.codigo, o.nome, o.crc, o.cpf");
    Query1.Tabelas = QStringLiteral("contabilista o");
    TRestricoesFactory restricoes;
    ICriteriaPtr criteria = TCriteriaFactory().NovaCriteria();
    const QString texto = edtWhat->Text().trimmed();
    switch (cboCampo->currentIndex()) {
        case CampoPorCodigo:
            if (!texto.isEmpty()) {
                DefinirParametro(QStringLiteral("codigo"), StrToInt64(texto));
                criteria->Add(restricoes.Sql(QStringLiteral("(o.codigo = :codigo)"), {}, ftVariant));
            }
            OrdemAtual = QStringLiteral("o.codigo");
            break;
        case CampoPorNome:
            if (!texto.isEmpty()) {
                DefinirParametro(QStringLiteral("nome"), TextoLike(texto.toUpper()));
                criteria->Add(restricoes.Sql(QStringLiteral("(o.nome like :nome)"), {}, ftVariant));
            }
            OrdemAtual = QStringLiteral("o.nome");
            break;
        default:
            throw EOperacaoInvalida(QStringLiteral("Campo de Pesquisa não implementado"));
    }
    Query1.Condicoes.Clear();
    const QString where = criteria->GetWhere();
    if (!where.trimmed().isEmpty()) Query1.Condicoes.Add(where);
}

bool TfrmDlgPesquisaContabilista::Pesquisar(IBundlePtr& Dados) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaContabilista> dialogo(TForm::Create<TfrmDlgPesquisaContabilista>());
    if (dialogo->ShowModal() != mrOk) return false;
    const TztIBQuery& q = dialogo->Query1;
    Dados->SetInteger(QStringLiteral("codigo"), q.FieldByName(QStringLiteral("CODIGO")).AsInteger());
    Dados->SetString(QStringLiteral("nome"), q.FieldByName(QStringLiteral("NOME")).AsString());
    return true;
}
