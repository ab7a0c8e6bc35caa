#include "fmDlgPesquisaFaturaComissoes.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmEmpresas.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>

namespace fmDlgPesquisaFaturaComissoes_impl {
const char* const ChaveFechadas = "Miscelaneas.ExibirFaturasVendFechadasNaPesquisa";
const char* const ChaveParcelamento = "Miscelaneas.ExibirFaturasVendDeParcNaPesquisa";
}  // namespace fmDlgPesquisaFaturaComissoes_impl

using namespace fmDlgPesquisaFaturaComissoes_impl;

TfrmDlgPesquisaFaturaComissoes::TfrmDlgPesquisaFaturaComissoes(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaFaturaComissoes"));
    SetCaption(QString::fromUtf8("Pesquisa de fatura comissões"));
    cboCampo->clear();
    cboCampo->addItems({QString::fromUtf8("Número"), QString::fromUtf8("Código Vendedor"),
                        QStringLiteral("Nome vendedor")});
    cboCampo->setCurrentIndex(CampoNomeVendedor);
    auto* linha = new QHBoxLayout(AreaDetalhes());
    linha->setContentsMargins(0, 0, 0, 0);
    chkExibirFechadas = new QCheckBox(QStringLiteral("Exibir faturas fechadas"), AreaDetalhes());
    chkExibirFechadas->setObjectName(QStringLiteral("chkExibirFechadas"));
    chkExibirParcelamento = new QCheckBox(QStringLiteral("Exibir faturas de parcelamento"), AreaDetalhes());
    chkExibirParcelamento->setObjectName(QStringLiteral("chkExibirParcelamento"));
    linha->addWidget(chkExibirFechadas);
    linha->addWidget(chkExibirParcelamento);
    linha->addStretch(1);
    chkExibirFechadas->setChecked(GetLocalConfig().LerBool(QLatin1String(ChaveFechadas), false));
    chkExibirParcelamento->setChecked(GetLocalConfig().LerBool(QLatin1String(ChaveParcelamento), false));
    DefinirColunas({{"ID", "Código", 70},
                    {"NUMERO", "Número", 110},
                    {"COD_VEND", "Cód. Vend.", 70},
                    {"NOME_VEND", "Nome Vendedor", 260},
                    {"STATUS", "Status", 50},
                    {"DT_INI", "Data Início", 90},
                    {"DT_FIN", "Data Final", 90}});
    Query1.AfterOpen = [](TDataSet& D) {
        D.FieldByName(QStringLiteral("id")).SetDisplayFormat(QStringLiteral("000000"));
        D.FieldByName(QStringLiteral("cod_vend")).SetDisplayFormat(QStringLiteral("000"));
        D.FieldByName(QStringLiteral("dt_ini")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        D.FieldByName(QStringLiteral("dt_fin")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    SetClientSize(820, 480);
}

// The choices are the station's, whatever the dialog's end.
TfrmDlgPesquisaFaturaComissoes::~TfrmDlgPesquisaFaturaComissoes() {
    Guard([this] {
        GetLocalConfig().GravarBool(QLatin1String(ChaveFechadas), chkExibirFechadas->isChecked());
        GetLocalConfig().GravarBool(QLatin1String(ChaveParcelamento), chkExibirParcelamento->isChecked());
    });
}

void TfrmDlgPesquisaFaturaComissoes::CampoAlterado() {
    const bool nome = cboCampo->currentIndex() == CampoNomeVendedor;
    if (cboCampo->currentIndex() == CampoCodigoVendedor)
        edtWhat->SetOptions(foNumeric);
    else
        edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->SetMaxLength(nome ? 45 : 12);
}

void TfrmDlgPesquisaFaturaComissoes::MontarSQL() {
    Query1.Campos = QStringLiteral("f.id, f.numero, f.vendedor_id cod_vend, v.anome nome_vend, f.status, f.dt_ini, "
                                   "f.dt_fin, f.valor ");
    Query1.Tabelas = QStringLiteral("comissoes_fatura f inner join vendedores v on (f.vendedor_id = v.acodvendedor) ");
    Query1.Condicoes.Clear();
    DefinirParametro(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
    Query1.Condicoes.Add(QStringLiteral("f.acodempresa = :acodempresa"));
    const QString texto = edtWhat->Text().trimmed();
    const int campo = cboCampo->currentIndex();
    // The typed text only ever goes in as a parameter.
    if (!texto.isEmpty()) {
        if (campo == CampoNumero) {
            DefinirParametro(QStringLiteral("numero"), TextoLike(texto));
            Query1.Condicoes.Add(QStringLiteral("f.numero like :numero"));
        } else if (campo == CampoCodigoVendedor) {
            DefinirParametro(QStringLiteral("vendedor_id"), StrToIntDef(texto, -1));
            Query1.Condicoes.Add(QStringLiteral("f.vendedor_id = :vendedor_id"));
        } else {
            DefinirParametro(QStringLiteral("anome"), TextoLike(texto));
            Query1.Condicoes.Add(
                QStringLiteral("(cast(v.anome as varchar(45) character set ISO8859_1) collate PT_BR) like :anome"));
        }
    }
    if (!chkExibirFechadas->isChecked()) Query1.Condicoes.Add(QStringLiteral("f.status = 'A'"));
    if (!chkExibirParcelamento->isChecked())
        Query1.Condicoes.Add(QStringLiteral("substring(f.numero from 5 for 6) <> '000000'"));
    OrdemAtual = campo == CampoNumero ? QStringLiteral("numero")
                 : campo == CampoCodigoVendedor ? QStringLiteral("vendedor_id")
                                                : QStringLiteral("anome");
}

bool TfrmDlgPesquisaFaturaComissoes::Pesquisar(IBundlePtr& Resultado) {
    Resultado = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaFaturaComissoes> dialogo(TForm::Create<TfrmDlgPesquisaFaturaComissoes>());
    if (dialogo->ShowModal() != mrOk || dialogo->Query1.IsEmpty()) return false;
    Resultado->SetString(QStringLiteral("numero"), dialogo->Query1.FieldByName(QStringLiteral("numero")).AsString());
    Resultado->SetInteger(QStringLiteral("id"), dialogo->Query1.FieldByName(QStringLiteral("id")).AsInteger());
    return true;
}
