#include "fmConAvanServicos.h"

#include "fmDlgPesquisaSituacoes.h"

#include <dmConAvanServicosModel.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaMecanico.h>
#include <uCompras.h>
#include <uFiltrosCompras.h>
#include <uTelasCompras.h>
#include "uTelasConsultas.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <System.h>
#include <dmConfig.h>
#include <fmDlgPesquisaVendedor.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmConAvanServicos_impl {

using uCompras::Tx;

const char* const SecaoServicos = "ConAvanServicos.";

const QStringList TiposServico[] = {{"R", "X"}, {"R"}, {"X"}};
// The model's date kind of each entry of cboTipoData.
const int DatasDoCombo[] = {TConAvanServicosModel::tdEmissao, TConAvanServicosModel::tdAceite,
                            TConAvanServicosModel::tdEntrega, TConAvanServicosModel::tdConclusao};


}  // namespace fmConAvanServicos_impl

using namespace fmConAvanServicos_impl;

TfrmConAvanServicos::TfrmConAvanServicos(QWidget* Owner) : TfrmCustomConAvanPedidosClientes(Owner) {
    Apresentar("frmConAvanServicos", "Consulta Avançada de Serviços");
    cboTipoData->clear();
    cboTipoData->addItems({Tx("Data de Emissão"), QStringLiteral("Data de Aceite"), Tx("Data da Entrega (Previsão)"),
                           Tx("Data da Conclusão")});
    FModel = new TConAvanServicosModel(this);
    Montar(FModel);
}

TfrmConAvanServicos::~TfrmConAvanServicos() { Encerrar(); }

void TfrmConAvanServicos::CriarFiltros() {
    QWidget* pai = pnlFiltrosPedidos;
    IniciarFiltros();
    FiltrosPorCodigo({
        FiltroCliente(),
        {chkRecepcionista, edtCodRecepcionista, spdFindRecepcionista, edtNomeRecepcionista, "Recepcionista",
         "Recepcionista", 6, [this] { edtCodRecepcionistaExit(); }, [this] { spdFindRecepcionistaClick(); }},
        {chkTecnico, edtCodTecnico, spdFindTecnico, edtNomeTecnico, "Tecnico", "Técnico (Vistoria)", 6,
         [this] { edtCodTecnicoExit(); }, [this] { spdFindTecnicoClick(); }},
        {chkSituacao, edtCodSituacao, spdFindSituacao, edtDescrSituacao, "Situacao", "Situação", 2,
         [this] { edtCodSituacaoExit(); }, [this] { spdFindSituacaoClick(); }, "edtDescrSituacao"},
    });
    chkPlaca = CaixaFiltro("chkPlaca", "Placa");
    edtPlaca = new TztEdit(pai, QStringLiteral("edtPlaca"));
    edtPlaca->SetMaxLength(7);
    edtPlaca->setFixedWidth(90);
    LinhaFiltro(chkPlaca, edtPlaca);
    cboTipo = NovaListaEscolhas(pai, "cboTipo", {QStringLiteral("Todos"), Tx("Ordem de Serviço"), Tx("Orçamento")});
    LinhaEscolhas("Tipo de serviço", cboTipo);

    auto* listas = new QHBoxLayout;
    ColunaStatus(*listas);
    FecharFiltros(listas);
}

void TfrmConAvanServicos::CriarAcoes() {
    CriarAcoesPedido("Informações Detalhadas", "Lançar Histórico");
    MontarMenuDaGrade({}, {});

    DefinirColunas(*dbgResultados, {{"ID", "#", 82},
                                    {"NUMERO", "Número", 91},
                                    {"DESC_TIPO", "Tipo", 111},
                                    {"DATAEMISSAO", "Data Emissão", 85},
                                    {"DATA_ACEITE", "Data Aceite", 85},
                                    {"DATA_ENTREGA", "Data Previsão", 85},
                                    {"PRAZO_ENTREGA", "Prazo", 40},
                                    {"DATACONCLUSAO", "Data Conclusão", 85},
                                    {"VR_PEDIDO", "Valor", 78},
                                    {"DESC_STATUS", "Status", 123},
                                    {"DESC_FATURADO", "Faturado", 64},
                                    {"DESC_FATURADO_SERVICOS", "Fat. Serv.", 64},
                                    {"DESCR_SITUACAO", "Situação", 131},
                                    {"CLIENTE_ID", "Cód", 48},
                                    {"NOME_CLI", "Nome", 206},
                                    {"CEP_CLI", "Cep", 80},
                                    {"ENDERECO_CLI", "Endereço", 300},
                                    {"NUMERO_CLI", "Número", 51},
                                    {"BAIRRO_CLI", "Bairro", 120},
                                    {"CIDADE_CLI", "Cidade", 120},
                                    {"UF_CLI", "UF", 25},
                                    {"CPF_CNPJ_CLI", "CPF/CNPJ", 110},
                                    {"FORMA_PGTO", "Forma Pgto", 121},
                                    {"PRAZO_PGTO", "Prazo", 155},
                                    {"COD_RECEPCIONISTA", "Cód", 48},
                                    {"NOME_RECEPCIONISTA", "Nome", 206},
                                    {"COD_TECNICO", "Cód", 48},
                                    {"NOME_TECNICO", "Nome", 206},
                                    {"PLACA", "Placa", 100},
                                    {"MODELO_VEIC", "Modelo", 120},
                                    {"DESCRICAO_VEIC", "Descrição", 150},
                                    {"ANO_VEIC", "Ano", 50},
                                    {"COR_VEIC", "Cor", 200},
                                    {"DESCR_TIPO_VEIC", "Tipo", 200},
                                    {"DESCR_TIPO_COMBUSTIVEL", "Combustível", 135}});
    TColumns& colunas = dbgResultados->Columns();
    AgruparColunas(colunas, QString::fromUtf8("Serviço"),
                   {"NUMERO", "DESC_TIPO", "DATAEMISSAO", "DATA_ACEITE", "DATA_ENTREGA", "PRAZO_ENTREGA",
                    "DATACONCLUSAO", "VR_PEDIDO", "DESC_STATUS", "DESC_FATURADO", "DESC_FATURADO_SERVICOS",
                    "DESCR_SITUACAO"});
    AgruparColunas(colunas, QStringLiteral("Cliente"),
                   {"CLIENTE_ID", "NOME_CLI", "CEP_CLI", "ENDERECO_CLI", "NUMERO_CLI", "BAIRRO_CLI", "CIDADE_CLI",
                    "UF_CLI", "CPF_CNPJ_CLI"});
    AgruparColunas(colunas, QStringLiteral("Pagamento"), {"FORMA_PGTO", "PRAZO_PGTO"});
    AgruparColunas(colunas, QStringLiteral("Recepcionista"), {"COD_RECEPCIONISTA", "NOME_RECEPCIONISTA"});
    AgruparColunas(colunas, QString::fromUtf8("Técnico (Vistoria)"), {"COD_TECNICO", "NOME_TECNICO"});
    AgruparColunas(colunas, QString::fromUtf8("Veículo"),
                   {"PLACA", "MODELO_VEIC", "DESCRICAO_VEIC", "ANO_VEIC", "COR_VEIC", "DESCR_TIPO_VEIC",
                    "DESCR_TIPO_COMBUSTIVEL"});
    // The services' value summed over the rows shown.
    TColumn& valor = colunas[colunas.IndexOf(QStringLiteral("VR_PEDIDO"))];
    valor.SetRodapeSoma(QStringLiteral("%12n"));
    valor.Title().SetAlignment(Qt::AlignRight);
}

void TfrmConAvanServicos::FormCreate() {
    TfrmCustomConAvanPedidosClientes::FormCreate();
    for (TztEdit* e : {edtCodCliente, edtCodRecepcionista, edtCodTecnico, edtCodSituacao, edtNumero})
        e->SetAsInteger(0);
    for (TztEdit* e : {edtNomeCliente, edtNomeRecepcionista, edtNomeTecnico, edtDescrSituacao, edtPlaca})
        e->SetText(QString());
    TLocalConfig& cfg = GetLocalConfig();
    const QString s = QLatin1String(SecaoServicos);
    chkStatus->setChecked(cfg.LerBool(s + QStringLiteral("CheckBoxStatus"), true));
    ckbStatus->setEnabled(chkStatus->isChecked());
    MarcarPeloTexto(*ckbStatus, cfg.LerString(s + QStringLiteral("CheckListStatus"), QStringLiteral("11110")));
    cboTipo->setCurrentIndex(qBound(0, cfg.LerInteger(s + QStringLiteral("ComboBoxTipoServico"), 0), 2));
    cboFaturado->setCurrentIndex(qBound(0, cfg.LerInteger(s + QStringLiteral("ComboBoxFaturado"), 0), 2));
    cboFaturadoServicos->setCurrentIndex(
        qBound(0, cfg.LerInteger(s + QStringLiteral("ComboBoxFaturadoServicos"), 0), 2));
}

void TfrmConAvanServicos::FormDestroy() {
    TLocalConfig& cfg = GetLocalConfig();
    const QString s = QLatin1String(SecaoServicos);
    cfg.GravarBool(s + QStringLiteral("CheckBoxStatus"), chkStatus->isChecked());
    cfg.GravarString(s + QStringLiteral("CheckListStatus"), MarcasComoTexto(*ckbStatus));
    cfg.GravarInteger(s + QStringLiteral("ComboBoxTipoServico"), cboTipo->currentIndex());
    cfg.GravarInteger(s + QStringLiteral("ComboBoxFaturado"), cboFaturado->currentIndex());
    cfg.GravarInteger(s + QStringLiteral("ComboBoxFaturadoServicos"), cboFaturadoServicos->currentIndex());
}

void TfrmConAvanServicos::TransferirFiltros() {
    TConAvanServicosModel& m = Model();
    m.TipoData = DatasDoCombo[qBound(0, cboTipoData->currentIndex(), 3)];
    m.Periodo = fmePeriodo1->GetPeriodo();
    if (chkCliente->isChecked()) m.ClienteID = int(edtCodCliente->AsInteger());
    if (chkRecepcionista->isChecked()) m.RecepcionistaID = int(edtCodRecepcionista->AsInteger());
    if (chkTecnico->isChecked()) m.TecnicoID = int(edtCodTecnico->AsInteger());
    if (chkSituacao->isChecked()) m.Situacao = int(edtCodSituacao->AsInteger());
    if (chkNumero->isChecked()) m.Numero = int(edtNumero->AsInteger());
    if (chkPlaca->isChecked()) {
        const QString placa = edtPlaca->Text();
        if (!TValidador::ValidarPlaca(placa)) {
            edtPlaca->setFocus();
            MessageBox(Tx("Placa do veículo inválida"), QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
            Abort();
        }
        m.Placa = placa;
    }
    m.Tipos = TiposServico[qBound(0, cboTipo->currentIndex(), 2)];
    m.Faturado = cboFaturado->currentIndex();
    m.FaturadoServicos = cboFaturadoServicos->currentIndex();
    if (chkStatus->isChecked()) m.Status = LetrasMarcadas(*ckbStatus);
}

void TfrmConAvanServicos::ConferirEscolhas() {
    if (LetrasMarcadas(*ckbStatus).isEmpty())
        throw uAppCore::EValidationError(Tx("Selecione pelo menos um STATUS e tente novamente"));
}

void TfrmConAvanServicos::edtCodRecepcionistaExit() {
    edtNomeRecepcionista->SetText(
        TConAvanServicosModel::ObterNomeRecepcionista(int(edtCodRecepcionista->AsInteger())));
}

void TfrmConAvanServicos::edtCodTecnicoExit() {
    edtNomeTecnico->SetText(TConAvanServicosModel::ObterNomeTecnico(int(edtCodTecnico->AsInteger())));
}

void TfrmConAvanServicos::edtCodSituacaoExit() {
    edtDescrSituacao->SetText(TConAvanServicosModel::ObterDescricaoSituacao(int(edtCodSituacao->AsInteger())));
}

void TfrmConAvanServicos::spdFindClienteClick() {
    ExigirDireitoCompras("CLIENTES", true);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados) || !dados) return;
    edtCodCliente->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtNomeCliente->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanServicos::spdFindRecepcionistaClick() {
    ExigirDireitoCompras("VENDEDORES", true);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaVendedor::Pesquisar(dados, TfrmDlgPesquisaVendedor::fvVendedores) || !dados) return;
    edtCodRecepcionista->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtNomeRecepcionista->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanServicos::spdFindTecnicoClick() {
    int codigo = 0;
    QString nome;
    if (!TfrmDlgPesquisaMecanico::Pesquisar(codigo, nome)) return;
    edtCodTecnico->SetAsInteger(codigo);
    edtNomeTecnico->SetText(nome);
}

void TfrmConAvanServicos::spdFindSituacaoClick() {
    int codigo = 0;
    QString descricao;
    if (!TfrmDlgPesquisaSituacoes::Pesquisar(codigo, descricao)) return;
    edtCodSituacao->SetAsInteger(codigo);
    edtDescrSituacao->SetText(descricao);
}
