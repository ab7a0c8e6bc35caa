#include "fmConAvanCheques.h"

#include "uGradeFiltros.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <fmDlgPesquisaBanco.h>
#include <fmDlgPesquisaCliente.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uTelasCompras.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace fmConAvanCheques_impl {

const struct {
    const char* Campo;
    const char* Titulo;
    int Largura;
} ColunasCheques[] = {
    {"documento", "Documento", 90},       {"cliente_id", "Cod.Cliente", 80},
    {"cliente_doc", "Cliente", 220},      {"cheque_no", "Número", 80},
    {"cheque_c3", "C3", 30},              {"banco", "Cod.Banco", 70},
    {"adescricao", "Banco", 160},         {"agencia", "Agência", 70},
    {"conta_no", "Conta", 90},            {"valor_nominal", "Valor", 90},
    {"emit_chq_id", "Cod.Emit.", 70},     {"cliente_ch", "Emitente", 220},
    {"data_emissao", "Data Emissão", 90}, {"data_vencto", "Data Vencto", 90},
    {"data_vencto_real", "Data Vencto Real", 110}, {"data_pgto", "Data Pagto", 90},
    {"desc_status", "Status", 80},
};

// The name of a code, or Ausente; blank or zero clears it.
void ConsultarNome(const QString& Sql, const QString& Codigo, TztEdit* Nome, const QString& Ausente, bool Texto) {
    Nome->SetText(QString());
    const QString codigo = Codigo.trimmed();
    bool numero = false;
    const qint64 n = codigo.toLongLong(&numero);
    if (codigo.isEmpty() || (numero && n == 0) || !ConsultaFactory) return;
    if (!Texto && !numero) {
        Nome->SetText(Ausente);
        return;
    }
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(Sql);
    if (Texto)
        q->ParamByName(QStringLiteral("codigo")).SetAsString(codigo);
    else
        q->ParamByName(QStringLiteral("codigo")).SetAsInteger(int(n));
    q->Open();
    Nome->SetText(q->IsEmpty() ? Ausente : q->Fields()[0].AsString());
}

}  // namespace fmConAvanCheques_impl

using namespace fmConAvanCheques_impl;

TfrmConAvanCheques::TfrmConAvanCheques(QWidget* Owner) : TfrmCustomConAvan(Owner) {
    setObjectName(QStringLiteral("frmConAvanCheques"));
    SetCaption(QStringLiteral("Consulta Avançada de Cheques"));
    lblNomeConsulta->setText(QStringLiteral("Consulta Avançada de Cheques"));
    CriarFiltros();
    CriarResultados();
}

TfrmConAvanCheques::~TfrmConAvanCheques() { DSDados.SetDataSet(nullptr); }

void TfrmConAvanCheques::CriarFiltros() {
    QWidget* pai = pnlFiltros;
    TGradeFiltros g(pai, 6);
    const auto caixa = [&g](const char* Nome, const char* Texto) { return g.Caixa(Nome, Texto); };
    const auto linha = [&g](QWidget* Rotulo, std::initializer_list<QWidget*> Widgets) { g.Linha(Rotulo, Widgets); };
    const auto texto = [pai](const char* Nome, int Tamanho, bool Digitos) {
        auto* e = new TztEdit(pai, QLatin1String(Nome));
        e->SetMaxLength(Tamanho);
        if (Digitos) e->SetOptions(foNumeric);
        e->setFixedWidth(16 + 9 * Tamanho);
        return e;
    };

    cboTipoData =
        g.Combo("cboTipoData", {"Data de Baixa", "Data de Emissão", "Data de Vencimento", "Data de Vencimento Real"});
    cboTipoData->setCurrentIndex(TFiltrosConCheques::tdEmissao);
    fmePeriodo = new TfmePeriodo(pai);
    fmePeriodo->setObjectName(QStringLiteral("fmePeriodo"));
    fmePeriodo->SetDataInicial(QVariant::fromValue(Date()));
    fmePeriodo->SetDataFinal(QVariant::fromValue(Date()));
    linha(g.Rotulo("Tipo de Data"), {cboTipoData, fmePeriodo});

    const auto codigo = [&](QCheckBox*& Caixa, TztEdit*& Codigo, QToolButton*& Botao, TztEdit*& Nome,
                            const char* NomeCaixa, const char* Titulo, const char* NomeCodigo, int Digitos,
                            const char* NomeBotao, const char* NomeNome) {
        Caixa = caixa(NomeCaixa, Titulo);
        Codigo = CaixaCodigo(pai, NomeCodigo, Digitos);
        Botao = BotaoPesquisa(pai, NomeBotao);
        Nome = CaixaNome(pai, NomeNome);
        linha(Caixa, {Codigo, Botao, Nome});
    };
    codigo(chkCliente, edtCodCliente, spdCliente, edtNomeCliente, "chkCliente", "Cliente", "edtCodCliente", 6,
           "spdCliente", "edtNomeCliente");
    chkDocumento = caixa("chkDocumento", "Documento");
    edtDocumento = texto("edtDocumento", 20, false);
    linha(chkDocumento, {edtDocumento});
    codigo(chkEmitente, edtCodEmitente, spdEmitente, edtNomeEmitente, "chkEmitente", "Emitente", "edtCodEmitente", 6,
           "spdEmitente", "edtNomeEmitente");
    chkNumero = caixa("chkNumero", "Número");
    edtNumero = texto("edtNumero", 20, true);
    linha(chkNumero, {edtNumero});
    chkBanco = caixa("chkBanco", "Banco");
    edtCodBanco = texto("edtCodBanco", 3, true);
    spdBanco = BotaoPesquisa(pai, "spdBanco");
    edtNomeBanco = CaixaNome(pai, "edtNomeBanco");
    linha(chkBanco, {edtCodBanco, spdBanco, edtNomeBanco});
    chkAgencia = caixa("chkAgencia", "Agência");
    edtAgencia = texto("edtAgencia", 10, true);
    linha(chkAgencia, {edtAgencia});
    chkConta = caixa("chkConta", "Conta");
    edtConta = texto("edtConta", 20, true);
    linha(chkConta, {edtConta});
    chkStatus = caixa("chkStatus", "Status");
    cboStatus = g.Combo("cboStatus", {"Aberto", "Baixado", "Cancelado"});
    linha(chkStatus, {cboStatus});
    g.Encerrar();

    Ligar(spdCliente, &QToolButton::clicked, this, [this] { PesquisarCliente(); });
    Ligar(spdEmitente, &QToolButton::clicked, this, [this] { PesquisarEmitente(); });
    Ligar(spdBanco, &QToolButton::clicked, this, [this] { PesquisarBanco(); });
    Ligar(edtCodCliente, &TztCustomEdit::Exit, this, &TfrmConAvanCheques::ConsultarCliente);
    Ligar(edtCodEmitente, &TztCustomEdit::Exit, this, &TfrmConAvanCheques::ConsultarEmitente);
    Ligar(edtCodBanco, &TztCustomEdit::Exit, this, &TfrmConAvanCheques::ConsultarBanco);
}

void TfrmConAvanCheques::CriarResultados() {
    TColumns& colunas = dbgResultados->Columns();
    colunas.Clear();
    for (const auto& c : ColunasCheques) {
        TColumn& coluna = colunas.Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
        coluna.SetWidth(c.Largura);
        coluna.Title().SetAlignment(Qt::AlignCenter);
    }
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        const TCellStyle e = EstiloCheque(cdsDados.FieldByName(QStringLiteral("status")).AsString(),
                                          cdsDados.FieldByName(QStringLiteral("data_vencto_real")).Value(), Date());
        if (e.Background.isValid()) Estilo.Background = e.Background;
        if (e.Foreground.isValid()) Estilo.Foreground = e.Foreground;
    };
}

TFiltrosConCheques TfrmConAvanCheques::Filtros() const {
    TFiltrosConCheques f;
    f.TipoData = cboTipoData->currentIndex();
    const QVariant ini = fmePeriodo->GetDataInicial(), fin = fmePeriodo->GetDataFinal();
    if (VarIsNull(ini) || VarIsNull(fin))
        throw uAppCore::EValidationError(QStringLiteral("Informe um período válido e tente novamente"));
    f.Inicio = VarToDateTime(ini);
    f.Fim = VarToDateTime(fin);
    f.Cliente = chkCliente->isChecked();
    f.CodCliente = edtCodCliente->Text();
    f.Documento = chkDocumento->isChecked();
    f.TextoDocumento = edtDocumento->Text();
    f.Emitente = chkEmitente->isChecked();
    f.CodEmitente = edtCodEmitente->Text();
    f.Numero = chkNumero->isChecked();
    f.NumCheque = edtNumero->Text();
    f.Banco = chkBanco->isChecked();
    f.CodBanco = edtCodBanco->Text();
    f.Agencia = chkAgencia->isChecked();
    f.NumAgencia = edtAgencia->Text();
    f.Conta = chkConta->isChecked();
    f.NumConta = edtConta->Text();
    f.Status = chkStatus->isChecked();
    f.StatusEscolhido = cboStatus->currentIndex();
    return f;
}

void TfrmConAvanCheques::Pesquisar() {
    const QString sql = SQLConCheques(*CriteriaConCheques(Filtros()));
    cdsDados.Close();
    qryDados.Close();
    qryDados.SQL().SetText(sql);
    cdsDados.Open();
    FormatarCampos(cdsDados, {{"valor_nominal", ",0.00"}});
    AtualizarQtdRegistros();
}

void TfrmConAvanCheques::PesquisarCliente() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtCodCliente->SetText(dados->GetString(QStringLiteral("codigo")));
    edtNomeCliente->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanCheques::PesquisarEmitente() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtCodEmitente->SetText(dados->GetString(QStringLiteral("codigo")));
    edtNomeEmitente->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanCheques::PesquisarBanco() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaBanco::Pesquisar(dados)) return;
    edtCodBanco->SetText(dados->GetString(QStringLiteral("codigo")));
    edtNomeBanco->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanCheques::ConsultarCliente() {
    ConsultarNome(QStringLiteral("select anome from cliente where acodcliente = :codigo"), edtCodCliente->Text(),
                  edtNomeCliente, QStringLiteral("Cliente não cadastrado"), false);
}

void TfrmConAvanCheques::ConsultarEmitente() {
    ConsultarNome(QStringLiteral("select anome from cliente where acodcliente = :codigo"), edtCodEmitente->Text(),
                  edtNomeEmitente, QStringLiteral("Emitente não cadastrado"), false);
}

void TfrmConAvanCheques::ConsultarBanco() {
    ConsultarNome(QStringLiteral("select adescricao from bancos where acodbanco = :codigo"), edtCodBanco->Text(),
                  edtNomeBanco, QStringLiteral("Banco não cadastrado"), true);
}

void TfrmConAvanCheques::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmCustomConAvan::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != 0) return;
    if (edtCodCliente->hasFocus())
        PesquisarCliente();
    else if (edtCodEmitente->hasFocus())
        PesquisarEmitente();
    else if (edtCodBanco->hasFocus())
        PesquisarBanco();
    else
        return;
    Key = 0;
}
