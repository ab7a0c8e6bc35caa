#include "fmDlgPesquisaSolicitacoesCompras.h"

#include "uCompras.h"
#include "uCoresSolicitacoes.h"
#include "uTelasCompras.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <SysUtils.h>
#include <uPesquisaPedidos.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace fmDlgPesquisaSolicitacoesCompras_impl {

using uCompras::Tx;
using TPesquisa = TfrmDlgPesquisaSolicitacoesCompras;

// The search fields in the combo's order: caption, column, length.
const struct {
    const char* Titulo;
    const char* Coluna;
    int Tamanho;
} Campos[] = {{"Código", "s.codigo", 6},
              {"Descrição", "s.descricao", 100},
              {"Código Produto", "s.codigo_produto", 14},
              {"Descrição Produto", "s.descricao_produto", 45},
              {"Referência Produto", "s.referencia_produto", 100},
              {"Cód. Barras Produto", "s.cod_barras_produto", 14},
              {"Data de Criação", "s.dh_criacao", 10},
              {"Data da Necessidade", "s.dh_necessidade", 10},
              {"Data Limite", "s.dh_limite", 10}};

bool CampoData(int Campo) { return Campo >= TPesquisa::CampoDataCriacao; }

QCheckBox* NovaCaixa(QWidget* Pai, const char* Nome, const char* Texto, bool Marcada) {
    auto* caixa = new QCheckBox(Tx(Texto), Pai);
    caixa->setObjectName(QString::fromLatin1(Nome));
    caixa->setChecked(Marcada);
    return caixa;
}

QGroupBox* Grupo(QWidget* Pai, const QString& Titulo, std::initializer_list<QCheckBox*> Caixas) {
    auto* grupo = new QGroupBox(Titulo, Pai);
    auto* linha = new QHBoxLayout(grupo);
    linha->setContentsMargins(8, 2, 8, 4);
    for (QCheckBox* c : Caixas) linha->addWidget(c);
    return grupo;
}

}  // namespace fmDlgPesquisaSolicitacoesCompras_impl

using namespace fmDlgPesquisaSolicitacoesCompras_impl;

TfrmDlgPesquisaSolicitacoesCompras::TfrmDlgPesquisaSolicitacoesCompras(QWidget* Owner)
    : TfrmDlgCustomPesquisaDataSet(Owner) {
    CriarComponentes();
}

void TfrmDlgPesquisaSolicitacoesCompras::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaSolicitacoesCompras"));
    SetCaption(Tx("Pesquisa de Solicitações de Compras"));
    SetClientSize(860, 600);
    cboCampo->clear();
    for (const auto& c : Campos) cboCampo->addItem(Tx(c.Titulo));
    cboCampo->setCurrentIndex(CampoDescricaoProduto);

    chkAberta = NovaCaixa(Corpo(), "chkAberta", "Aberta", true);
    chkEmProcesso = NovaCaixa(Corpo(), "chkEmProcesso", "Em processo", true);
    chkFinalizada = NovaCaixa(Corpo(), "chkFinalizada", "Finalizada", false);
    chkCancelada = NovaCaixa(Corpo(), "chkCancelada", "Cancelada", false);
    chkAprovada = NovaCaixa(Corpo(), "chkAprovada", "Aprovada", true);
    chkPendente = NovaCaixa(Corpo(), "chkPendente", "Pendente", true);
    chkRecusada = NovaCaixa(Corpo(), "chkRecusada", "Recusada", true);
    auto* filtros = new QHBoxLayout;
    filtros->addWidget(Grupo(Corpo(), QStringLiteral("Status"), {chkAberta, chkEmProcesso, chkFinalizada, chkCancelada}));
    filtros->addWidget(Grupo(Corpo(), Tx("Status Aprovação"), {chkAprovada, chkPendente, chkRecusada}));
    filtros->addStretch();
    auto* caixa = static_cast<QVBoxLayout*>(Corpo()->layout());
    caixa->insertLayout(1, filtros);

    // The current row, above the grid; the base's code and description follow the grid.
    auto* registro = new QGridLayout;
    const struct {
        const char* Nome;
        const char* Campo;
        const char* Rotulo;
    } campos[] = {{"edtDhCriacao", "DH_CRIACAO", "Data/Hora Criação"},
                  {"edtStatus", "DESC_STATUS", "Status"},
                  {"edtDhNecessidade", "DH_NECESSIDADE", "Data/Hora Necessidade"},
                  {"edtDhLimite", "DH_LIMITE", "Data/Hora Limite"},
                  {"edtStatusAprov", "DESC_STATUS_APROV", "Status de Aprovação"},
                  {"edtTipo", "DESC_TIPO", "Tipo"},
                  {"edtOrigem", "DESC_ORIGEM", "Origem"},
                  {"edtCodProduto", "CODIGO_PRODUTO", "Cód. Produto"},
                  {"edtDescricaoProduto", "DESCRICAO_PRODUTO", "Descrição Produto"},
                  {"edtRefProduto", "REFERENCIA_PRODUTO", "Ref. Produto"},
                  {"edtCodBarrasProduto", "COD_BARRAS_PRODUTO", "Cód. Barras Produto"}};
    int i = 0;
    for (const auto& c : campos) {
        TDBEdit* edit = NovaCaixaSomenteLeitura(Corpo(), c.Nome, DSDados, c.Campo);
        auto* rotulo = new QLabel(Tx(c.Rotulo), Corpo());
        rotulo->setBuddy(edit);
        const int linha = (i / 6) * 2, coluna = i % 6;
        registro->addWidget(rotulo, linha, coluna);
        registro->addWidget(edit, linha + 1, coluna);
        ++i;
    }
    caixa->insertLayout(2, registro);

    // The old grid also named NUM_OS, NUM_PEDIDO and COD_COTACAO, which the
    // query never returned: its columns show the order numbers it does return.
    DefinirColunas(*dbgDados, {{"CODIGO_PRODUTO", "Cód. Produto", 90},
                   {"REFERENCIA_PRODUTO", "Ref. Produto", 90},
                   {"COD_BARRAS_PRODUTO", "Cód. Barras Produto", 110},
                   {"DESCRICAO_PRODUTO", "Descrição Produto", 220},
                   {"CODIGO", "Código", 80},
                   {"DESCRICAO", "Descrição", 200},
                   {"DH_CRIACAO", "Data/Hora Criação", 130},
                   {"DH_NECESSIDADE", "Data/Hora Necessidade", 130},
                   {"DH_LIMITE", "Data/Hora Limite", 130},
                   {"DESC_STATUS", "Status", 90},
                   {"DESC_TIPO", "Tipo", 90},
                   {"DESC_ORIGEM", "Origem", 120},
                   {"DESC_STATUS_APROV", "Status Aprov.", 90},
                   {"NUM_PED_OS", "No OS/Pedido", 90},
                   {"NUM_PEDIDO_COMPRA", "No Pedido Compra", 110}});
    dbgDados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        const TCorSolicitacao cor = CorSolicitacao(cdsDados.FieldByName(QStringLiteral("STATUS")).AsString(),
                                                   cdsDados.FieldByName(QStringLiteral("STATUS_APROV")).AsString());
        if (cor.Fundo.isValid()) Estilo.Background = cor.Fundo;
        Estilo.Foreground = cor.NegritoBranco ? QColor(Qt::white) : palette().color(QPalette::WindowText);
        Estilo.Bold = cor.NegritoBranco;
    };
    cdsDados.AfterOpen = [this](TDataSet&) {
        FormatarCampos(cdsDados, {{"CODIGO", "000000000"},
                                  {"DH_CRIACAO", "dd/mm/yyyy hh:nn:ss"},
                                  {"DH_NECESSIDADE", "dd/mm/yyyy hh:nn:ss"},
                                  {"DH_LIMITE", "dd/mm/yyyy hh:nn:ss"}});
    };
}

void TfrmDlgPesquisaSolicitacoesCompras::CampoAlterado() {
    const int campo = cboCampo->currentIndex();
    if (campo < 0 || campo >= int(std::size(Campos))) return;
    if (campo == CampoCodigo) {
        AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Numero, Campos[campo].Tamanho);
    } else if (CampoData(campo)) {
        AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Data, Campos[campo].Tamanho);
        edtWhat->SetDateFormat(QStringLiteral("dd/mm/yyyy"));
    } else {
        AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Livre, Campos[campo].Tamanho);
    }
}

void TfrmDlgPesquisaSolicitacoesCompras::ValidarPesquisa() {
    if (!CampoData(cboCampo->currentIndex())) return;
    TDateTime dia;
    if (!TryStrToDate(edtWhat->Text().trimmed(), dia))
        throw uAppCore::EValidationError(Tx("Informe uma data válida e tente novamente"));
}

void TfrmDlgPesquisaSolicitacoesCompras::MontarSQL() {
    qryDados.Campos = Tx(
        "s.*,  case s.status   when 'A' then 'Aberta'   when 'P' then 'Em processo'   when 'C' then 'Cancelada'   "
        "when 'F' then 'Finalizada' end desc_status,  case s.status_aprov   when 'P' then 'Pendente'   when 'R' then "
        "'Recusada'   when 'A' then 'Aprovada' end desc_status_aprov,  case s.tipo   when 'R' then 'Rotineira'   when "
        "'E' then 'Emergencial'   when 'N' then 'Nova' end desc_tipo,  case s.origem   when 'L' then 'Livre'   when 'R' "
        "then 'Ordem de serviço'   when 'P' then 'Pedido (DAV)'   when 'V' then 'Pedido (Pré-Venda)' end desc_origem,  "
        "u.anomeusuario nome_usuario, ped_os.numero num_ped_os, pc.numero num_pedido_compra");
    qryDados.Tabelas = QStringLiteral(
        "solicitacoes_compras s  left join usuarios u on (s.usuario_id = u.acodusuario)  left join pedidos ped_os on "
        "(s.pedido_id = ped_os.id)   left join pedidos pc on (s.pedido_compra_id = pc.id) ");
    qryDados.Condicoes.Clear();
    TParams& parametros = cdsDados.Params();
    parametros.Clear();
    parametros.CreateParam(ftString, QStringLiteral("acodempresa")).SetAsString(uCompras::CodigoEmpresa());
    qryDados.Condicoes.Add(QStringLiteral("s.acodempresa = :acodempresa"));
    // A group with no box checked sets no condition at all.
    const auto emLista = [&](const QString& Coluna, const QString& Prefixo,
                             std::initializer_list<std::pair<QCheckBox*, const char*>> Caixas) {
        QStringList letras;
        for (const auto& [caixa, letra] : Caixas)
            if (caixa->isChecked()) letras << QString::fromLatin1(letra);
        const QString condicao = CondicaoEmLista(parametros, Coluna, Prefixo, letras);
        if (!condicao.isEmpty()) qryDados.Condicoes.Add(condicao);
    };
    emLista(QStringLiteral("s.status"), QStringLiteral("status"),
            {{chkAberta, "A"}, {chkFinalizada, "F"}, {chkEmProcesso, "P"}, {chkCancelada, "C"}});
    emLista(QStringLiteral("s.status_aprov"), QStringLiteral("aprov"),
            {{chkPendente, "P"}, {chkRecusada, "R"}, {chkAprovada, "A"}});
    OrdemAtual = QStringLiteral("s.status desc, s.dh_criacao desc");
    const int campo = cboCampo->currentIndex();
    if (campo < 0 || campo >= int(std::size(Campos))) return;
    const QString coluna = QString::fromLatin1(Campos[campo].Coluna);
    const QString texto = edtWhat->Text().trimmed();
    if (CampoData(campo)) {
        const auto [inicio, fim] = LimitesDoDia(texto, 999);
        parametros.CreateParam(ftDateTime, QStringLiteral("inicio")).SetValue(inicio);
        parametros.CreateParam(ftDateTime, QStringLiteral("fim")).SetValue(fim);
        qryDados.Condicoes.Add(coluna + QStringLiteral(" between :inicio and :fim"));
    } else if (!texto.isEmpty()) {
        if (campo == CampoCodigo) {
            parametros.CreateParam(ftLargeint, QStringLiteral("texto")).SetValue(texto.toLongLong());
            qryDados.Condicoes.Add(coluna + QStringLiteral(" = :texto"));
        } else {
            parametros.CreateParam(ftString, QStringLiteral("texto"))
                .SetAsString(texto.contains(u'%') ? texto : texto + u'%');
            qryDados.Condicoes.Add(coluna + QStringLiteral(" like :texto"));
        }
    }
    OrdemAtual += QStringLiteral(", ") + coluna + QStringLiteral(" desc");
}

bool TfrmDlgPesquisaSolicitacoesCompras::Pesquisar(IBundlePtr& Dados, int Opcoes) {
    if (!Dados) Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaSolicitacoesCompras> f(TForm::Create<TfrmDlgPesquisaSolicitacoesCompras>());
    f->Opcoes = Opcoes;
    if (f->ShowModal() != mrOk) return false;
    TClientDataSet& d = f->cdsDados;
    Dados->SetInteger(QStringLiteral("id"), d.FieldByName(QStringLiteral("ID")).AsInteger());
    Dados->SetInteger(QStringLiteral("codigo"), d.FieldByName(QStringLiteral("CODIGO")).AsInteger());
    Dados->SetString(QStringLiteral("descricao"), d.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    return true;
}
