#include "fmDlgPesquisaUsuariosRemotos.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

TfrmDlgPesquisaUsuariosRemotos::TfrmDlgPesquisaUsuariosRemotos(QWidget* Owner) : TfrmDlgPesquisaPessoa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaUsuariosRemotos"));
    SetCaption(QStringLiteral("Pesquisa Usuarios Remotos"));
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Codigo"), QStringLiteral("Nome")});
    cboCampo->setCurrentIndex(CampoPorNome);
    edtCodigo->SetDataField(QStringLiteral("ID"));
    edtNome->SetDataField(QStringLiteral("NOME_USUARIO"));
    DefinirColunas({
        {"ID", "Código", 60},
        {"NOME_USUARIO", "Nome", 320},
    });
    const struct {
        TDBEdit*& Edit;
        const char* Nome;
        const char* Campo;
        const char* Rotulo;
    } detalhes[] = {
        {edtAcessoAutorizado, "edtAcessoAutorizado", "DESC_ACESSO_AUTORIZADO", "Acesso Autorizado"},
        {edtCodCliente, "edtCodCliente", "COD_CLIENTE", "Cod. Cliente"},
        {edtNomeCliente, "edtNomeCliente", "ANOME", "Nome Cliente"},
    };
    QGridLayout* grade = GradeDetalhes();
    int linha = grade->rowCount();
    for (const auto& d : detalhes) {
        d.Edit = NovoDetalhe(d.Nome, QString::fromLatin1(d.Campo));
        grade->addWidget(new QLabel(QString::fromUtf8(d.Rotulo), AreaDetalhes()), linha, 0);
        grade->addWidget(d.Edit, linha++, 1, 1, -1);
    }
}

void TfrmDlgPesquisaUsuariosRemotos::CampoAlterado() {
    TfrmDlgPesquisaPessoa::CampoAlterado();
    LimitarTexto(80);
}

void TfrmDlgPesquisaUsuariosRemotos::MontarSQL() {
    Query1.Campos = QStringLiteral(
        "u.id, u.nome_usuario, u.cod_cliente, c.anome, case u.acesso_autorizado when 'T' then 'Sim' else 'Não' end "
        "desc_acesso_autorizado ");
    Query1.Tabelas = QStringLiteral("usuarios_remotos u left join cliente c on (u.cod_cliente = c.acodcliente)");
    Query1.Condicoes.Clear();
    switch (cboCampo->currentIndex()) {
        case CampoPorCodigo:
            RestringirSeDigitado(
                QStringLiteral("id"), [](const QString& T) { return QVariant(StrToInt64(T)); },
                QStringLiteral("id = :id"));
            OrdemAtual = QStringLiteral("id");
            break;
        case CampoPorNome:
            RestringirSeDigitado(
                QStringLiteral("nome"), [](const QString& T) { return QVariant(TextoLike(T.toUpper())); },
                QStringLiteral("upper(nome_usuario) like :nome"));
            OrdemAtual = QStringLiteral("nome_usuario");
            break;
        default:
            throw EOperacaoInvalida(QString::fromUtf8("Campo de pesquisa não implementado."));
    }
}

bool TfrmDlgPesquisaUsuariosRemotos::Pesquisar(int& Id, QString& NomeUsuario) {
    TFormPtr<TfrmDlgPesquisaUsuariosRemotos> dialogo(TForm::Create<TfrmDlgPesquisaUsuariosRemotos>());
    if (dialogo->ShowModal() != mrOk) return false;
    Id = dialogo->Query1.FieldByName(QStringLiteral("ID")).AsInteger();
    NomeUsuario = dialogo->Query1.FieldByName(QStringLiteral("NOME_USUARIO")).AsString();
    return true;
}
