#include "fmVisCupom.h"

#include <DBGrids.h>
#include <dmConsulta.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>

TfrmVisCupom::TfrmVisCupom(QWidget* Owner) : TfrmCustomVisNotas(Owner, QStringLiteral("S")) { CriarComponentes(); }

TfrmVisCupom::~TfrmVisCupom() = default;

void TfrmVisCupom::CriarComponentes() {
    setObjectName(QStringLiteral("frmVisCupom"));
    SetCaption(QStringLiteral("Visualização de Cupom Fiscal"));
    MostrarExcluirECancelar(false);
    MostrarTitulosAReceber();

    auto caixa = [](QWidget* Pai, const char* Nome, int Largura) {
        auto* e = new QLineEdit(Pai);
        e->setObjectName(QLatin1String(Nome));
        e->setReadOnly(true);
        e->setFixedWidth(Largura);
        return e;
    };
    auto linha = [](QGroupBox* Grupo, std::initializer_list<std::pair<const char*, QLineEdit*>> Pares) {
        auto* l = new QHBoxLayout(Grupo);
        for (const auto& [texto, e] : Pares) {
            auto* r = new QLabel(QString::fromUtf8(texto), Grupo);
            r->setBuddy(e);
            l->addWidget(r);
            l->addWidget(e);
        }
        l->addStretch(1);
    };
    grpDadosCancelamento = new QGroupBox(QStringLiteral("DADOS CANCELAMENTO"), tsGeral);
    grpDadosCancelamento->setObjectName(QStringLiteral("grpDadosCancelamento"));
    edtChaveAcessoCanc = caixa(grpDadosCancelamento, "edtChaveAcessoCanc", 360);
    edtChaveAcessoCanc->setMaxLength(44);
    linha(grpDadosCancelamento, {{"Chave de Acesso", edtChaveAcessoCanc}});
    grpDadosECF = new QGroupBox(QStringLiteral("DADOS DO ECF / MF-e"), tsGeral);
    grpDadosECF->setObjectName(QStringLiteral("grpDadosECF"));
    edtNumeroSerieECF = caixa(grpDadosECF, "edtNumeroSerieECF", 180);
    edtCCF = caixa(grpDadosECF, "edtCCF", 70);
    edtCCF->setMaxLength(6);
    edtNumECFCx = caixa(grpDadosECF, "edtNumECFCx", 60);
    edtNumECFCx->setMaxLength(5);
    linha(grpDadosECF, {{"No. Série MF-e / ECF:", edtNumeroSerieECF}, {"CCF:", edtCCF}, {"No. ECF/Cx:", edtNumECFCx}});
    if (auto* grade = qobject_cast<QGridLayout*>(tsGeral->layout())) {
        const int l = grade->rowCount();
        grade->addWidget(grpDadosCancelamento, l, 0);
        grade->addWidget(grpDadosECF, l + 1, 0);
    }
}

QString TfrmVisCupom::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo = '01' order by id");
}

void TfrmVisCupom::MontarSQLDados() {
    QStringList l{QStringLiteral("select"),
                  QStringLiteral("  n.id nota_id, n.*, cast(null as int) rma_id, p.numero, o.adescnatope desc_cfop, "
                                 "tn.atipo,"),
                  QStringLiteral("  tn.latlz_precocompra, tn.lbaixa_estoque, v.anome nome_vendedor,"),
                  QStringLiteral("  case n.modelo "),
                  QStringLiteral("       when '37' then n.num_ecf"),
                  QStringLiteral("       when '59' then lpad(n.sestacao, 3, '0')"),
                  QStringLiteral("       when '65' then lpad(n.sestacao, 3, '0')"),
                  QStringLiteral("  end num_ecf_cx,")};
    l << CasosModeloEStatus();
    l << QStringLiteral(
             "  end desc_status, c.anome nome_corretor, e.anome nome_entregador, t.arazaosocial "
             "nome_transportador, 0.00 vr_nf_xml ")
      << QStringLiteral("from") << QStringLiteral("  notas n left join pedidos p on (n.pedido_id = p.id)")
      << QStringLiteral("  left join operacoes o on (n.cfop = o.acodnatope)")
      << QStringLiteral("  inner join tipos_nota tn on (n.tipo_nota_id = tn.id)")
      << QStringLiteral("  left join vendedores v on (n.acodvendedor = v.acodvendedor)")
      << QStringLiteral("  left join vendedores c on (n.acodcorretor = c.acodvendedor) ")
      << QStringLiteral("  left join fornecedor t on (n.transportador_id = t.acodfornecedor) ")
      << QStringLiteral("  left join entregadores e on (n.acodentregador = e.acodentregador) ")
      << QStringLiteral("where") << MontarFiltroNota();
    SetSQLDados(l.join(QStringLiteral("\r\n")));
}

void TfrmVisCupom::cdsDadosAfterOpen() {
    TfrmCustomVisNotas::cdsDadosAfterOpen();
    // The device's columns are not among the note's in memory: read from the header query.
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(SQLDados());
    q->Params().ParamByName(QStringLiteral("id")).SetAsInteger(NotaId());
    q->Open();
    edtChaveAcessoCanc->setText(q->FieldByName(QStringLiteral("chave_acesso_canc")).AsString());
    edtNumeroSerieECF->setText(q->FieldByName(QStringLiteral("numero_serie_ecf")).AsString());
    edtCCF->setText(q->FieldByName(QStringLiteral("ccf")).AsString());
    edtNumECFCx->setText(q->FieldByName(QStringLiteral("num_ecf_cx")).AsString());
}
