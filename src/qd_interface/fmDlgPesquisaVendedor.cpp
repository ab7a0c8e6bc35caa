#include "fmDlgPesquisaVendedor.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>

TfrmDlgPesquisaVendedor::TfrmDlgPesquisaVendedor(QWidget* Owner) : TfrmDlgPesquisaPessoa(Owner) { CriarComponentes(); }

void TfrmDlgPesquisaVendedor::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaVendedor"));
    SetCaption(QStringLiteral("Pesquisa Vendedor/Corretor"));
    edtCodigo->SetDataField(QStringLiteral("ACODVENDEDOR"));
    edtNome->SetDataField(QStringLiteral("ANOME"));
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("ACODVENDEDOR"), QStringLiteral("Código")).SetWidth(60);
    colunas.Add(QStringLiteral("ANOME"), QStringLiteral("Nome")).SetWidth(240);
    colunas.Add(QStringLiteral("AAPELIDO"), QStringLiteral("Apelido")).SetWidth(130);
    colunas.Add(QStringLiteral("DESCR_TIPO"), QStringLiteral("Tipo")).SetWidth(70);
}

void TfrmDlgPesquisaVendedor::CampoAlterado() {
    TfrmDlgPesquisaPessoa::CampoAlterado();
    LimitarTexto(50);
}

void TfrmDlgPesquisaVendedor::MontarSQL() {
    Query1.Campos = QStringLiteral(
        "o.acodvendedor, o.anome, o.aapelido, o.acodcorretor, "
        "case o.atipo_vendedor when 'C' then 'Corretor' else 'Vendedor' end descr_tipo");
    Query1.Tabelas = QStringLiteral("vendedores o");
    Query1.Condicoes.Clear();
    DefinirParametro(QStringLiteral("empresa"), CodigoEmpresaAtual());
    Query1.Condicoes.Add(QStringLiteral("o.acodempresa = :empresa"));
    Query1.Condicoes.Add(QStringLiteral("coalesce(o.inativo, 'F') <> 'T'"));
    QStringList tipos;
    if (Filtro & fvVendedores) tipos << QStringLiteral("'V'");
    if (Filtro & fvCorretores) tipos << QStringLiteral("'C'");
    if (!tipos.isEmpty())
        Query1.Condicoes.Add(QStringLiteral("o.atipo_vendedor in (%1)").arg(tipos.join(QStringLiteral(", "))));
    const QString texto = edtWhat->Text().trimmed();
    switch (cboCampo->currentIndex()) {
        case CampoPorCodigo:
            if (!texto.isEmpty()) {
                DefinirParametro(QStringLiteral("codigo"), StrToInt64(texto));
                Query1.Condicoes.Add(QStringLiteral("o.acodvendedor = :codigo"));
            }
            OrdemAtual = QStringLiteral("o.acodvendedor");
            break;
        case CampoPorNome:
            if (!texto.isEmpty()) {
                DefinirParametro(QStringLiteral("nome"), TextoLike(texto.toUpper()));
                Query1.Condicoes.Add(QStringLiteral("o.anome like :nome"));
            }
            OrdemAtual = QStringLiteral("o.anome");
            break;
        default:
            throw EOperacaoInvalida(QStringLiteral("Campo de Pesquisa não implementado"));
    }
}

bool TfrmDlgPesquisaVendedor::Pesquisar(IBundlePtr& Dados, int Filtro) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaVendedor> dialogo(TForm::Create<TfrmDlgPesquisaVendedor>());
    dialogo->Filtro = Filtro;
    if (dialogo->ShowModal() != mrOk) return false;
    const TztIBQuery& q = dialogo->Query1;
    Dados->SetInteger(QStringLiteral("codigo"), q.FieldByName(QStringLiteral("ACODVENDEDOR")).AsInteger());
    Dados->SetVariant(QStringLiteral("codigo_corretor"), q.FieldByName(QStringLiteral("ACODCORRETOR")).Value());
    Dados->SetString(QStringLiteral("nome"), q.FieldByName(QStringLiteral("ANOME")).AsString());
    return true;
}
