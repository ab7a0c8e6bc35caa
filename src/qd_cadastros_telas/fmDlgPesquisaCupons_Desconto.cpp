#include "fmDlgPesquisaCupons_Desconto.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <Variants.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

TfrmDlgPesquisaCupons_Desconto::TfrmDlgPesquisaCupons_Desconto(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    CriarComponentes();
}

void TfrmDlgPesquisaCupons_Desconto::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaCupons_Desconto"));
    SetCaption(QStringLiteral("Pesquisa Cupons de Desconto"));
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Cód. Cliente"), QStringLiteral("Nome Cliente"),
                        QStringLiteral("Data Vencto.")});
    cboCampo->setCurrentIndex(CampoPorCodigo);
    DefinirColunas({
        {"CODIGO", "Código", 250},
        {"VR_CUPOM", "Vr. Cupom", 80},
        {"VR_PEDIDO", "Vr. Pedido", 80},
        {"COD_CLIENTE", "Cód Cliente", 70},
        {"ANOME", "Nome Cliente", 220},
        {"DESC_UTILIZADO", "Utilizado", 60},
    });
    auto* grade = new QGridLayout(AreaDetalhes());
    grade->setContentsMargins(0, 0, 0, 0);
    fmePeriodo = new TfmePeriodo(AreaDetalhes());
    fmePeriodo->setObjectName(QStringLiteral("fmePeriodo"));
    grade->addWidget(fmePeriodo, 0, 0, 1, 4);
    const struct {
        const char* Nome;
        const char* Campo;
        const char* Rotulo;
    } detalhes[] = {
        {"edtCodigo", "CODIGO", "Código"},
        {"edtCodCliente", "COD_CLIENTE", "Cód Cliente"},
        {"edtNomeCliente", "ANOME", "Nome Cliente"},
        {"edtTipo", "DESC_TIPO", "Tipo"},
        {"edtUtilizado", "DESC_UTILIZADO", "Utilizado"},
        {"edtCodUsuario", "COD_USUARIO", "Cod. Usuário"},
        {"edtNomeUsuario", "ANOMEUSUARIO", "Nome Usuário"},
    };
    int i = 0;
    for (const auto& d : detalhes) {
        auto* edit = new TDBEdit(AreaDetalhes(), QString::fromLatin1(d.Nome));
        edit->SetReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->SetDataSource(&DataSource1);
        edit->SetDataField(QString::fromLatin1(d.Campo));
        const int linha = 1 + i / 2, coluna = (i % 2) * 2;
        grade->addWidget(new QLabel(QString::fromUtf8(d.Rotulo), AreaDetalhes()), linha, coluna);
        grade->addWidget(edit, linha, coluna + 1);
        ++i;
    }
}

void TfrmDlgPesquisaCupons_Desconto::CampoAlterado() {
    const int campo = cboCampo->currentIndex();
    if (!fmePeriodo || campo < 0) return;  // while the dialog is being built
    const bool periodo = campo == CampoPorVencimento;
    fmePeriodo->setVisible(periodo);
    lblWhat->setVisible(!periodo);
    edtWhat->setVisible(!periodo);
    switch (campo) {
        case CampoPorCodigo:
            edtWhat->SetOptions(foAlpha | foNumeric | foChar);
            edtWhat->SetAcceptChars(QString());
            edtWhat->SetMaxLength(32);
            break;
        case CampoPorCodCliente:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetAcceptChars(QStringLiteral("%"));
            edtWhat->SetMaxLength(10);
            break;
        case CampoPorNomeCliente:
            edtWhat->SetOptions(foAlpha | foNumeric | foChar);
            edtWhat->SetAcceptChars(QStringLiteral("%"));
            edtWhat->SetMaxLength(45);
            break;
        case CampoPorVencimento:
            break;
        default:
            throw EOperacaoInvalida(QString::fromUtf8("Campo de pesquisa não implementado."));
    }
}

// Every typed value is bound. A customer code with "%" is compared as text,
// so a pattern finds codes instead of failing the conversion to a number.
void TfrmDlgPesquisaCupons_Desconto::MontarSQL() {
    Query1.Campos = QStringLiteral(
        "cd.*, c.anome, u.anomeusuario, case cd.utilizado when 'T' then 'Sim' else 'Não' end desc_utilizado, case "
        "cd.tipo when 'P' then 'Percentual' else 'Valor' end desc_tipo ");
    Query1.Tabelas = QStringLiteral(
        "cupons_desconto cd left join cliente c on (cd.cod_cliente = c.acodcliente) left join usuarios u on "
        "(cd.cod_usuario = u.acodusuario)");
    Query1.Condicoes.Clear();
    const QString texto = edtWhat->Text().trimmed();
    switch (cboCampo->currentIndex()) {
        case CampoPorCodigo:
            if (!texto.isEmpty()) {
                Query1.Condicoes.Add(QStringLiteral("cd.codigo = :codigo"));
                DefinirParametro(QStringLiteral("codigo"), texto);
            }
            OrdemAtual = QStringLiteral("cd.codigo");
            break;
        case CampoPorCodCliente:
            if (texto.contains(u'%')) {
                Query1.Condicoes.Add(QStringLiteral("cast(cd.cod_cliente as varchar(11)) like :cod_cliente"));
                DefinirParametro(QStringLiteral("cod_cliente"), texto);
            } else if (!texto.isEmpty()) {
                Query1.Condicoes.Add(QStringLiteral("cd.cod_cliente = :cod_cliente"));
                DefinirParametro(QStringLiteral("cod_cliente"), StrToInt64(texto));
            }
            OrdemAtual = QStringLiteral("cd.cod_cliente");
            break;
        case CampoPorNomeCliente:
            if (!texto.isEmpty()) {
                Query1.Condicoes.Add(QStringLiteral("c.anome like :nome"));
                DefinirParametro(QStringLiteral("nome"), TextoLike(texto.toUpper()));
            }
            OrdemAtual = QStringLiteral("c.anome");
            break;
        case CampoPorVencimento:
            Query1.Condicoes.Add(QStringLiteral("cd.data_vencto between :inicio and :fim"));
            DefinirParametro(QStringLiteral("inicio"), fmePeriodo->GetDataInicial());
            DefinirParametro(QStringLiteral("fim"), fmePeriodo->GetDataFinal());
            OrdemAtual = QStringLiteral("cd.data_vencto");
            break;
        default:
            throw EOperacaoInvalida(QString::fromUtf8("Campo de pesquisa não implementado."));
    }
}

bool TfrmDlgPesquisaCupons_Desconto::Pesquisar(QString& Codigo) {
    TFormPtr<TfrmDlgPesquisaCupons_Desconto> dialogo(TForm::Create<TfrmDlgPesquisaCupons_Desconto>());
    if (dialogo->ShowModal() != mrOk) return false;
    Codigo = dialogo->Query1.FieldByName(QStringLiteral("CODIGO")).AsString();
    return true;
}
