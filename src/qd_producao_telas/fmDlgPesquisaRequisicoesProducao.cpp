#include "fmDlgPesquisaRequisicoesProducao.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <uAppCoreExcecoes.h>
#include <uComandoProducao.h>
#include <uPesquisaPedidos.h>

#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

TfrmDlgPesquisaRequisicoesProducao::TfrmDlgPesquisaRequisicoesProducao(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaRequisicoesProducao"));
    SetCaption(QStringLiteral("Pesquisa de Requisições da Produção"));
    SetClientSize(900, 480);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Número"), QStringLiteral("Data lançamento"), QStringLiteral("Data atendimento"),
                        QStringLiteral("Data cancelamento"), QStringLiteral("Solicitante"),
                        QStringLiteral("Atendente"), QStringLiteral("Aprovador"), QStringLiteral("Status"),
                        QStringLiteral("Tipo")});
    DefinirColunas({
        {"ID", "Número", 60},
        {"DH_LANC", "Data/Hora", 125},
        {"DESC_TIPO", "Tipo", 150},
        {"DESC_STATUS", "Status", 150},
        {"REQUISITANTE_ID", "Cód. Requisitante", 60},
        {"NOME_REQUISITANTE", "Nome Requisitante", 150},
        {"ATENDENTE_ID", "Cód. Atendente", 60},
        {"NOME_ATENDENTE", "Nome Atendente", 150},
        {"APROVADOR_ID", "Cód. Aprovador", 60},
        {"NOME_APROVADOR", "Nome Aprovador", 150},
        {"DH_ATEND", "Data/Hora Atend.", 125},
        {"DH_CANC", "Data/Hora Canc.", 125},
    });
    auto* g = new QGridLayout(AreaDetalhes());
    g->setContentsMargins(0, 0, 0, 0);
    const auto campo = [this](const char* Campo, int Largura = 0) {
        auto* e = new TDBEdit(AreaDetalhes(), QStringLiteral("dbedt") + QLatin1String(Campo));
        e->SetDataSource(&DataSource1);
        e->SetDataField(QLatin1String(Campo));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        if (Largura) e->setFixedWidth(Largura);
        Detalhes << e;
        return e;
    };
    const auto rotulo = [this](const char* Texto) { return new QLabel(QString::fromUtf8(Texto), AreaDetalhes()); };
    const auto par = [&](const char* Codigo, const char* Nome) {
        auto* h = new QHBoxLayout;
        h->addWidget(campo(Codigo, 50));
        h->addWidget(campo(Nome));
        return h;
    };
    g->addWidget(rotulo("Número:"), 0, 0);
    g->addWidget(campo("ID", 70), 0, 1);
    g->addWidget(rotulo("Tipo:"), 0, 2);
    g->addWidget(campo("DESC_TIPO"), 0, 3);
    g->addWidget(rotulo("Status:"), 0, 4);
    g->addWidget(campo("DESC_STATUS"), 0, 5);
    g->addWidget(rotulo("Requisitante:"), 1, 0);
    g->addLayout(par("REQUISITANTE_ID", "NOME_REQUISITANTE"), 1, 1, 1, 2);
    g->addWidget(rotulo("Atendente:"), 1, 3);
    g->addLayout(par("ATENDENTE_ID", "NOME_ATENDENTE"), 1, 4, 1, 2);
    g->addWidget(rotulo("Aprovador:"), 2, 0);
    g->addLayout(par("APROVADOR_ID", "NOME_APROVADOR"), 2, 1, 1, 2);
    g->addWidget(rotulo("Data/Hora:"), 3, 0);
    g->addWidget(campo("DH_LANC"), 3, 1);
    g->addWidget(rotulo("Data/Hora Atend.:"), 3, 2);
    g->addWidget(campo("DH_ATEND"), 3, 3);
    g->addWidget(rotulo("Data/Hora Canc.:"), 3, 4);
    g->addWidget(campo("DH_CANC"), 3, 5);
    auto* obs = new TDBMemo(AreaDetalhes(), QStringLiteral("dbmmoOBSERVACOES"));
    obs->SetDataSource(&DataSource1);
    obs->SetDataField(QStringLiteral("OBSERVACOES"));
    obs->SetReadOnly(true);
    obs->setFocusPolicy(Qt::ClickFocus);
    obs->setMaximumHeight(48);
    Detalhes << obs;
    g->addWidget(rotulo("Observações:"), 4, 0);
    g->addWidget(obs, 4, 1, 1, 5);
    g->setColumnStretch(3, 3);
    g->setColumnStretch(5, 2);
}

TfrmDlgPesquisaRequisicoesProducao::~TfrmDlgPesquisaRequisicoesProducao() {
    for (QWidget* w : Detalhes) {
        if (auto* e = dynamic_cast<TDBEdit*>(w)) e->SetDataSource(nullptr);
        if (auto* m = dynamic_cast<TDBMemo*>(w)) m->SetDataSource(nullptr);
    }
}

void TfrmDlgPesquisaRequisicoesProducao::CampoAlterado() {
    switch (cboCampo->currentIndex()) {
    case CampoNumero: AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Numero, 10); break;
    case CampoLancamento:
    case CampoAtendimento:
    case CampoCancelamento: AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Data, 10); break;
    default: AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Livre, 30); break;
    }
}

void TfrmDlgPesquisaRequisicoesProducao::MontarSQL() {
    Query1.Campos = QStringLiteral(
        "r.*, case r.tipo when 0 then 'Requisição de estoque p/ uso e consumo' when 1 then 'Requisição de estoque "
        "p/ produção' when 2 then 'Requisição de estoque p/ oficina' end desc_tipo, case r.status when 'A' then 'Aguardando Aprovação' when 'P' then 'Aprovada' when 'B' then 'Baixada' "
        "when 'D' then 'Aguardando Atendimento' when 'T' then 'Atendida' when 'N' then 'Não Atendida' when 'C' then "
        "'Cancelada' end desc_status, req.anomeusuario nome_requisitante, atd.anomeusuario nome_atendente, "
        "apv.anomeusuario nome_aprovador");
    Query1.Tabelas = QStringLiteral(
        "pcp_requisicoes r left join usuarios req on (r.requisitante_id = req.acodusuario) left join usuarios atd on "
        "(r.atendente_id = atd.acodusuario) left join usuarios apv on (r.aprovador_id = apv.acodusuario)");
    Query1.Condicoes.Clear();
    DefinirParametro(QStringLiteral("empresa"), EmpresaProducao());
    Query1.Condicoes.Add(QStringLiteral("r.acodempresa = :empresa"));
    const QString texto = edtWhat->Text().trimmed();
    const int campo = cboCampo->currentIndex();
    static const char* const Colunas[] = {"r.id",           "r.dh_lanc",        "r.dh_atend",
                                          "r.dh_canc",      "req.anomeusuario", "atd.anomeusuario",
                                          "apv.anomeusuario", "r.status",       "r.tipo"};
    if (campo < 0 || campo > CampoTipo)
        throw uAppCore::EValidationError(QStringLiteral("Campo de pesquisa não implementado."));
    const QString coluna = QLatin1String(Colunas[campo]);
    OrdemAtual = campo <= CampoCancelamento ? coluna + QStringLiteral(" desc") : coluna;
    if (campo == CampoStatus || campo == CampoTipo) {
        // The production statuses and the three kinds, chosen by the start of their names.
        static const std::pair<const char*, QVariant> Status[] = {
            {"Aguardando Atendimento", QStringLiteral("D")}, {"Atendida", QStringLiteral("T")},
            {"Não Atendida", QStringLiteral("N")}, {"Cancelada", QStringLiteral("C")}};
        static const std::pair<const char*, QVariant> Tipos[] = {
            {"Requisição de estoque p/ uso e consumo", 0}, {"Requisição de estoque p/ produção", 1},
            {"Requisição de estoque p/ oficina", 2}};
        const auto escolher = [&](const auto& Lista, const char* Erro) {
            for (const auto& [nome, valor] : Lista)
                if (QString::fromUtf8(nome).startsWith(texto, Qt::CaseInsensitive) ||
                    (texto.isEmpty() && &nome == &Lista[0].first))
                    return valor;
            throw uAppCore::EValidationError(QString::fromUtf8(Erro));
        };
        DefinirParametro(QStringLiteral("escolha"), campo == CampoStatus
                                                        ? escolher(Status, "Status da requisição não implementado.")
                                                        : escolher(Tipos, "Tipo de requisição não implementado."));
        Query1.Condicoes.Add(coluna + QStringLiteral(" = :escolha"));
        return;
    }
    if (texto.isEmpty()) return;
    if (campo == CampoNumero) {
        DefinirParametro(QStringLiteral("texto"), texto.toInt());
        Query1.Condicoes.Add(QStringLiteral("r.id = :texto"));
    } else if (campo <= CampoCancelamento) {
        const auto [inicio, fim] = LimitesDoDia(texto, 0);
        DefinirParametro(QStringLiteral("inicio"), inicio);
        DefinirParametro(QStringLiteral("fim"), fim);
        Query1.Condicoes.Add(coluna + QStringLiteral(" between :inicio and :fim"));
    } else {
        DefinirParametro(QStringLiteral("texto"), TextoLike(texto.toUpper()));
        Query1.Condicoes.Add(coluna + QStringLiteral(" like :texto"));
    }
}

bool TfrmDlgPesquisaRequisicoesProducao::Pesquisar(int& Id) {
    TFormPtr<TfrmDlgPesquisaRequisicoesProducao> d(TForm::Create<TfrmDlgPesquisaRequisicoesProducao>());
    if (d->ShowModal() != mrOk || d->Query1.IsEmpty()) return false;
    Id = d->Query1.FieldByName(QStringLiteral("id")).AsInteger();
    return true;
}
