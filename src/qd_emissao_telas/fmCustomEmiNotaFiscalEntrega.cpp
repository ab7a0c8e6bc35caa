// The seller of the note and the participant's addresses on the header: the
// seller's name from its code, the seller search, the delivery addresses of
// the customer and the billing and delivery addresses shown as text.
#include "fmCustomEmiNotaFiscal.h"

#include <Variants.h>
#include <dmConsulta.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCoreString.h>
#include <ztDBEdits.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace fmCustomEmiNotaFiscalEntrega_impl {

QString TextoOuVazio(const QVariant& V) { return V.isNull() ? QString() : V.toString(); }

}  // namespace fmCustomEmiNotaFiscalEntrega_impl

using namespace fmCustomEmiNotaFiscalEntrega_impl;

void TfrmCustomEmiNotaFiscal::CriarVendedorEntrega(QGridLayout& Grade, int& Linha) {
    QWidget* pai = Grade.parentWidget();
    edtCodVendedor = new TDBEdit(pai, QStringLiteral("edtCodVendedor"));
    edtCodVendedor->SetDataSource(&DSDados);
    edtCodVendedor->SetDataField(QStringLiteral("ACODVENDEDOR"));
    edtCodVendedor->setFixedWidth(70);
    edtNomeVendedor = new TDBEdit(pai, QStringLiteral("edtNomeVendedor"));
    edtNomeVendedor->SetDataSource(&DSDados);
    edtNomeVendedor->SetDataField(QStringLiteral("NOME_VENDEDOR"));
    edtNomeVendedor->SetReadOnly(true);
    edtNomeVendedor->setFocusPolicy(Qt::NoFocus);
    edtNomeVendedor->setFixedWidth(320);
    auto* vendedor = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Vendedor (F3):"), pai);
    rotulo->setBuddy(edtCodVendedor);
    vendedor->addWidget(rotulo);
    vendedor->addWidget(edtCodVendedor);
    spdFindVendedor = new QToolButton(pai);
    spdFindVendedor->setObjectName(QStringLiteral("spdFindVendedor"));
    spdFindVendedor->setText(QStringLiteral("..."));
    spdFindVendedor->setToolTip(QStringLiteral("Pesquisar vendedor (F3)"));
    spdFindVendedor->setFocusPolicy(Qt::NoFocus);
    Ligar(spdFindVendedor, &QToolButton::clicked, this, [this] { PesquisarVendedor(); });
    vendedor->addWidget(spdFindVendedor);
    vendedor->addWidget(edtNomeVendedor);
    vendedor->addStretch(1);
    Grade.addLayout(vendedor, Linha++, 0);

    DSEnderecos.setObjectName(QStringLiteral("DSEnderecos"));
    dlcbEnderecos = new TDBLookupComboBox(pai, QStringLiteral("dlcbEnderecos"));
    dlcbEnderecos->SetDataSource(&DSDados);
    dlcbEnderecos->SetDataField(QStringLiteral("END_ENTREGA_ID"));
    dlcbEnderecos->SetListSource(&DSEnderecos);
    dlcbEnderecos->SetKeyField(QStringLiteral("ID"));
    // The combo shows one column: the description (the type is in the box below).
    dlcbEnderecos->SetListField(QStringLiteral("DESCRICAO"));
    dlcbEnderecos->setMinimumWidth(320);
    auto* entrega = new QHBoxLayout;
    auto* rotuloEntrega = new QLabel(QStringLiteral("Endereço de entrega:"), pai);
    rotuloEntrega->setBuddy(dlcbEnderecos);
    entrega->addWidget(rotuloEntrega);
    entrega->addWidget(dlcbEnderecos);
    entrega->addStretch(1);
    Grade.addLayout(entrega, Linha++, 0);

    auto memo = [pai](const char* Nome) {
        auto* m = new QPlainTextEdit(pai);
        m->setObjectName(QLatin1String(Nome));
        m->setReadOnly(true);
        m->setFixedHeight(96);  // the five lines of an address
        m->setTabChangesFocus(true);
        return m;
    };
    memEnderecoFaturamento = memo("memEnderecoFaturamento");
    memEnderecoEntrega = memo("memEnderecoEntrega");
    auto* enderecos = new QGridLayout;
    enderecos->addWidget(new QLabel(QStringLiteral("Endereço de faturamento:"), pai), 0, 0);
    enderecos->addWidget(new QLabel(QStringLiteral("Endereço de entrega:"), pai), 0, 1);
    enderecos->addWidget(memEnderecoFaturamento, 1, 0);
    enderecos->addWidget(memEnderecoEntrega, 1, 1);
    Grade.addLayout(enderecos, Linha++, 0);
}

void TfrmCustomEmiNotaFiscal::VendedorAlterado() {
    TField& codigo = cdsDados.FieldByName(QStringLiteral("ACODVENDEDOR"));
    TField& nome = cdsDados.FieldByName(QStringLiteral("NOME_VENDEDOR"));
    if (codigo.IsNull()) {
        nome.Clear();
        return;
    }
    if (!Connection || FRecuperando) return;
    TVendedores vendedores;
    // A code nobody has leaves the name as it was.
    if (vendedores.FindByKey(codigo.AsInteger())) nome.SetAsString(vendedores.GetNome());
}

void TfrmCustomEmiNotaFiscal::PesquisarVendedor() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaVendedor::Pesquisar(dados, TfrmDlgPesquisaVendedor::fvVendedores)) return;
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("ACODVENDEDOR")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmCustomEmiNotaFiscal::CarregarEnderecosEntrega(const QVariant& ClienteId) {
    if (!Connection) return;
    if (!FEnderecos) {
        FEnderecos = Connection->GetSessao()->NovaConsulta();
        FEnderecos->GetSQL().SetText(
            QStringLiteral("select ce.id,\n case ce.tipo\n   when 'R' then 'Residencial'\n   when 'C' then 'Comercial'\n"
                           "   when 'F' then 'Faturamento'\n   when 'O' then 'Outro'\n end desc_tipo,\n ce.descricao\n"
                           "from clientes_enderecos ce\nwhere cliente_id = :cliente_id\norder by principal desc"));
    }
    FEnderecos->Close();
    FEnderecos->Params().ParamByName(QStringLiteral("cliente_id")).SetValue(ClienteId);
    FEnderecos->Open();
    DSEnderecos.SetDataSet(FEnderecos->GetDataSet());
    FEnderecos->First();
}

void TfrmCustomEmiNotaFiscal::MostrarEnderecoEntrega(const QVariant& EnderecoId) {
    memEnderecoEntrega->clear();
    if (!Connection) return;
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select ce.*, case ce.tipo  when 'R' then 'Residencial'  when 'C' then "
                                       "'Comercial'  when 'F' then 'Faturamento'  when 'O' then 'Outro' end desc_tipo "
                                       "from clientes_enderecos ce where ce.id = :id"));
    q->Params().ParamByName(QStringLiteral("id")).SetValue(EnderecoId);
    q->Open();
    if (q->IsEmpty()) return;
    auto v = [&](const char* Nome) { return TextoOuVazio(q->GetFieldValue(QLatin1String(Nome))); };
    memEnderecoEntrega->setPlainText(TFormatador::FormatarEndereco(v("aendereco"), v("nnumero"), v("abairro"),
                                                                   v("acidade"), v("cod_municipio"), v("auf"),
                                                                   v("acep"), v("aponto_referencia")));
    memEnderecoEntrega->moveCursor(QTextCursor::Start);
}

void TfrmCustomEmiNotaFiscal::MostrarEnderecos(TField* Campo) {
    if (!memEnderecoFaturamento || !cdsDados.Active()) return;
    const QString nome = Campo ? Campo->FieldName().toLower() : QString();
    TField& entrega = cdsDados.FieldByName(QStringLiteral("END_ENTREGA_ID"));
    if (nome == QStringLiteral("end_entrega_id")) {
        if (entrega.IsNull())
            memEnderecoEntrega->clear();
        else
            MostrarEnderecoEntrega(entrega.Value());
        return;
    }
    if (Campo && !QStringLiteral("aendereco,nnumero,abairro,acidade,cod_municipio,auf,acep").contains(nome)) return;
    auto v = [&](const char* Nome) { return cdsDados.FieldByName(QLatin1String(Nome)).AsString(); };
    const QString faturamento = cdsDados.FieldByName(QStringLiteral("COD_MUNICIPIO")).IsNull()
                                    ? QString()
                                    : TFormatador::FormatarEndereco(v("AENDERECO"), v("NNUMERO"), v("ABAIRRO"),
                                                                    v("ACIDADE"), v("COD_MUNICIPIO"), v("AUF"), v("ACEP"),
                                                                    QString());
    // The header changes at every line's totals: the boxes are laid out
    // again only when their text changes.
    if (memEnderecoFaturamento->toPlainText() != faturamento) memEnderecoFaturamento->setPlainText(faturamento);
    if (entrega.IsNull() && !memEnderecoEntrega->toPlainText().isEmpty()) memEnderecoEntrega->clear();
}
