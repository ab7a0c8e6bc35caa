#include "fmDlgPesquisaCEP.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <QComboBox>

namespace fmDlgPesquisaCEP_impl {

// The city is reached through the district, as the registry's own look-up does.
const char* const Campos =
    "c.acep, iif(char_length(c.acep) = 8, substring(c.acep from 1 for 5) || '-' || substring(c.acep from 6), "
    "c.acep) cep_formatado, t.tipo, c.alogradouro, c.anumcep, b.bairro_descricao, cd.cidade_descricao, "
    "cd.cidade_cod_ibge, c.auf";
const char* const Tabelas =
    "ceps c left join bairro b on (c.bairro_id = b.bairro_id) left join tipos_lograd t on (c.tipo_id = t.id) "
    "left join cidade cd on (cd.cidade_cod_ibge = b.cidade_cod_ibge)";

}  // namespace fmDlgPesquisaCEP_impl

TfrmDlgPesquisaCEP::TfrmDlgPesquisaCEP(QWidget* Owner) : TfrmDlgPesquisa(Owner) { CriarComponentes(); }

void TfrmDlgPesquisaCEP::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaCEP"));
    SetCaption(QStringLiteral("Pesquisa CEP"));
    SetClientSize(700, 420);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("CEP"), QStringLiteral("Logradouro")});
    DefinirColunas({
        {"CEP_FORMATADO", "CEP", 70},
        {"TIPO", "Tipo", 60},
        {"ALOGRADOURO", "Logradouro", 170},
        {"ANUMCEP", "Complemento", 90},
        {"BAIRRO_DESCRICAO", "Bairro", 110},
        {"CIDADE_DESCRICAO", "Cidade", 120},
        {"AUF", "UF", 30},
    });
}

void TfrmDlgPesquisaCEP::ValidarPesquisa() {
    TfrmDlgPesquisa::ValidarPesquisa();
    if (!edtWhat->Text().trimmed().isEmpty()) return;
    MostrarAviso(cboCampo->currentIndex() == CampoPorCEP ? QStringLiteral("Digite o CEP a pesquisar")
                                                         : QStringLiteral("Digite o logradouro a pesquisar"));
    Abort();
}

void TfrmDlgPesquisaCEP::CampoAlterado() {
    TfrmDlgPesquisa::CampoAlterado();
    if (cboCampo->currentIndex() == CampoPorCEP) {
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetAcceptChars(QStringLiteral("%"));
        edtWhat->SetMaxLength(8);
    } else {
        edtWhat->SetOptions(foAlpha | foNumeric | foChar);
        edtWhat->SetAcceptChars(QString());
        edtWhat->SetMaxLength(100);
    }
}

void TfrmDlgPesquisaCEP::MontarSQL() {
    using namespace fmDlgPesquisaCEP_impl;
    Query1.Campos = QString::fromLatin1(Campos);
    Query1.Tabelas = QString::fromLatin1(Tabelas);
    Query1.Condicoes.Clear();
    const QString texto = edtWhat->Text().trimmed().toUpper();
    switch (cboCampo->currentIndex()) {
        case CampoPorCEP:
            // "starting with" keeps the key's index in use; a wildcard needs like.
            DefinirParametro(QStringLiteral("cep"), texto);
            Query1.Condicoes.Add(texto.contains(u'%') ? QStringLiteral("c.acep like :cep")
                                                      : QStringLiteral("c.acep starting with :cep"));
            OrdemAtual = QStringLiteral("c.acep");
            break;
        case CampoPorLogradouro:
            DefinirParametro(QStringLiteral("logradouro"), TextoLike(texto));
            Query1.Condicoes.Add(QStringLiteral("c.alogradouro like :logradouro"));
            OrdemAtual = QStringLiteral("c.alogradouro, c.acep");
            break;
        default:
            throw EOperacaoInvalida(QStringLiteral("Campo de Pesquisa não implementado"));
    }
}

bool TfrmDlgPesquisaCEP::Pesquisar(IBundlePtr& Dados) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaCEP> dialogo(TForm::Create<TfrmDlgPesquisaCEP>());
    if (dialogo->ShowModal() != mrOk) return false;
    const TztIBQuery& q = dialogo->Query1;
    const auto texto = [&q](const char* Campo) {
        return q.FieldByName(QString::fromLatin1(Campo)).AsString().trimmed();
    };
    const QString tipo = texto("TIPO");
    Dados->SetString(QStringLiteral("cep"), texto("ACEP"));
    Dados->SetString(QStringLiteral("endereco"), (tipo.isEmpty() ? QString() : tipo + u' ') + texto("ALOGRADOURO"));
    Dados->SetString(QStringLiteral("complemento"), texto("ANUMCEP"));
    Dados->SetString(QStringLiteral("nome_bairro"), texto("BAIRRO_DESCRICAO"));
    Dados->SetString(QStringLiteral("nome_cidade"), texto("CIDADE_DESCRICAO"));
    Dados->SetString(QStringLiteral("cod_ibge"), texto("CIDADE_COD_IBGE"));
    Dados->SetString(QStringLiteral("uf"), texto("AUF"));
    return true;
}
