// Unit dmClientesMD: one customer with everything that hangs off it — the
// address list, employer, commercial references, attachments and approved
// payment forms — as nested datasets of the customer row, written in one
// provider apply with it. The registry screen and the quick registration
// edit customers through it; screens that need only the row use TClientes.
#pragma once

#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>
#include <dmClientes.h>

#include <QString>
#include <QStringList>
#include <QVariant>

class TClientesMD : public TClientes {
    Q_OBJECT
public:
    explicit TClientesMD(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TClientesMD() override;

    // The cash (flag 4) and card (flag 16) payment forms that are active and
    // not withheld (flag 2) and not yet in the list, appended in code order;
    // nothing reaches the database before the customer is saved.
    void IncluirFormasPgtoAVista();

    // The street (type and name), district, state, city and IBGE code of
    // Dados' columns ending in Sufixo from its postal code, and the country
    // "1058" when ComPais; a code the registry lacks clears them. False then.
    bool PreencherPorCEP(TDataSet& Dados, const QString& Sufixo, bool ComPais);
    // The columns of an address that a postal code fills; no country when Pais is empty.
    struct TColunasEndereco {
        QString Endereco, Bairro, UF, Cidade, CodMunicipio, Pais;
    };
    static bool PreencherPorCEP(TDBContext Ctx, TDataSet& Dados, const QString& CEP, const TColunasEndereco& Colunas);

    // What the address list's type column offers, R, C, F and O in order;
    // choosing one sets the row's tipo.
    static QStringList DescricoesTipoEndereco();

    // The nested sets of the open customer (valid while the customer row is open).
    TClientDataSet& Anexos() { return *cdsAnexos; }
    TClientDataSet& RefComerciais() { return *cdsRefComerciais; }
    TClientDataSet& Empregador() { return *cdsEmpregador; }
    TClientDataSet& Enderecos() { return *cdsEnderecos; }
    TClientDataSet& FormasPgto() { return *cdsFormasPgto; }

    // Look-ups, open for the object's life: every state ordered by AUF, the
    // cities of the current state, every country.
    TClientDataSet& Regioes() { return cdsRegioes; }
    TClientDataSet& Cidades() { return cdsCidades; }
    TClientDataSet& Paises() { return cdsPaises; }

protected:
    // The module's components after the inherited ones, in lifetime order.
    TDataSource DSMD;
    TIBQuery qryAnexos;
    TIBQuery qryRefComerciais;
    TIBQuery qryEmpregador;
    TIBQuery qryEnderecos;
    TIBQuery qryFormasPgto;
    TIBQuery qryRegioes;
    TIBQuery qryCidades;
    TIBQuery qryPaises;
    TDataSetProvider dspRegioes{qryRegioes};
    TDataSetProvider dspCidades{qryCidades};
    TDataSetProvider dspPaises{qryPaises};
    TClientDataSet cdsRegioes;
    TClientDataSet cdsCidades;
    TClientDataSet cdsPaises;
    TDataSource DSRegioes;
    // Owned by cdsDados, bound to its nested fields.
    TClientDataSet* cdsAnexos = nullptr;
    TClientDataSet* cdsRefComerciais = nullptr;
    TClientDataSet* cdsEmpregador = nullptr;
    TClientDataSet* cdsEnderecos = nullptr;
    TClientDataSet* cdsFormasPgto = nullptr;

    void ClientesMDCreate();
    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosBeforeDelete(TDataSet& DataSet);
    void cdsEnderecosNewRecord(TDataSet& DataSet);
    void cdsEnderecosBeforePost(TDataSet& DataSet);
    void cdsEmpregadorNewRecord(TDataSet& DataSet);
    void cdsRefComerciaisNewRecord(TDataSet& DataSet);
    void cdsDetalheBeforeChange(TDataSet& DataSet);
    void DSEnderecosDataChange(TField& Field);
    void cdsEnderecosACIDADEChange(TField& Field);
    void cdsEnderecosCOD_MUNICIPIOChange(TField& Field);
    void cdsEnderecosAUFChange(TField& Field);
    void DSEmpregadorDataChange(TField& Field);
    void DSFormasPgtoDataChange(TField& Field);
    void cdsRegioesAfterScroll(TDataSet& DataSet);
    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied) override;

private:
    void LigarDetalhes(TDataSet& DataSet);
    void ValidarCNPJEmpregador(TField& Field);
    // Stops the address-list handlers from setting each other off.
    bool FAtualizandoEndereco = false;
};
