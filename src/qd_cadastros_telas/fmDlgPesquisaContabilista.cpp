#include "fmDlgPesquisaContabilista.h"

#include <CustomEdit.h>
#include <SysUtils.h>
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
    Query1.Condicoes.Clear();
    switch (cboCampo->currentIndex()) {
        case CampoPorCodigo:
            RestringirSeDigitado(QStringLiteral("codigo"), [](const QString& T) { return QVariant(StrToInt64(T)); },
                                 QStringLiteral("(o.codigo = :codigo)"));
            OrdemAtual = QStringLiteral("o.codigo");
            break;
        case CampoPorNome:
            RestringirSeDigitado(
                QStringLiteral("nome"), [](const QString& T) { return QVariant(TextoLike(T.toUpper())); },
                QStringLiteral("(o.nome like :nome)"));
            OrdemAtual = QStringLiteral("o.nome");
            break;
        default:
            throw EOperacaoInvalida(QStringLiteral("Campo de Pesquisa não implementado"));
    }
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
